/*
 * Packs files into a zip archive in memory and unpacks archives from disk, both through
 * libarchive. A failure while adding or closing ends in an exception, one while unpacking in
 * false, and the handles free themselves either way.
 */
#include "sandbox/Archive.h"

#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <stdexcept>

#include "util/FileUtils.h"

namespace sandbox {
namespace {

using Handle = std::unique_ptr<archive, decltype(&archive_free)>;

constexpr size_t kBlockSize = 16384;

// Takes the whole block and says so; a smaller count would make libarchive offer the rest again.
la_ssize_t appendTo(archive*, void* bytes, const void* block, size_t size) {
    static_cast<std::string*>(bytes)->append(static_cast<const char*>(block), size);
    return static_cast<la_ssize_t>(size);
}

bool addFile(archive* writer, const std::string& path, const std::string& content) {
    const std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(), archive_entry_free);
    archive_entry_set_pathname(entry.get(), path.c_str());
    archive_entry_set_mode(entry.get(), AE_IFREG | (content.starts_with("#!") ? 0755 : 0644));
    // The size goes into the header, so it must be set before that is written.
    archive_entry_set_size(entry.get(), std::ssize(content));
    return archive_write_header(writer, entry.get()) == ARCHIVE_OK &&
           archive_write_data(writer, content.data(), content.size()) == std::ssize(content);
}

/// Links are refused: later entries could be written through them.
bool extractEntry(archive* reader, archive_entry* entry, const std::string& folder) {
    const char* const name = archive_entry_pathname(entry);
    if (name == nullptr || archive_entry_symlink(entry) != nullptr || archive_entry_hardlink(entry) != nullptr)
        return false;
    // The check for ".." below sees the joined path, so a folder with such a part fails as well.
    archive_entry_set_pathname(entry, orvane::Pellworth::FileUtils::appendPath(folder, name).c_str());
    return archive_read_extract(reader, entry, ARCHIVE_EXTRACT_SECURE_NODOTDOT) == ARCHIVE_OK;
}

}  // namespace

std::string packArchive(const ArchiveFiles& files) {
    // Declared before the writer and so destroyed after it, since the writer holds its address.
    std::string bytes;
    const Handle writer(archive_write_new(), archive_free);
    archive_write_set_format_zip(writer.get());
    // Keeps libarchive from padding the last block with zeros.
    archive_write_set_bytes_in_last_block(writer.get(), 1);

    bool packed = archive_write_open(writer.get(), &bytes, nullptr, appendTo, nullptr) == ARCHIVE_OK;
    for (const auto& [path, content] : files) packed = packed && addFile(writer.get(), path, content);
    // Closing writes the zip's directory, without which the bytes are no complete archive.
    if (!packed || archive_write_close(writer.get()) != ARCHIVE_OK) throw std::runtime_error("Cannot pack an archive");
    return bytes;
}

bool unpackArchive(const std::string& archivePath, const std::string& folder) {
    const Handle reader(archive_read_new(), archive_free);
    archive_read_support_filter_all(reader.get());
    archive_read_support_format_all(reader.get());
    if (folder.empty() || archive_read_open_filename(reader.get(), archivePath.c_str(), kBlockSize) != ARCHIVE_OK)
        return false;

    for (archive_entry* entry = nullptr;;) {
        const int status = archive_read_next_header(reader.get(), &entry);
        // Only the end of the archive counts as success; a mere warning gives false. Entries
        // unpacked before a failure stay in the folder.
        if (status != ARCHIVE_OK) return status == ARCHIVE_EOF;
        if (!extractEntry(reader.get(), entry, folder)) return false;
    }
}

}  // namespace sandbox
