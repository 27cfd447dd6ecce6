# The script engine. The system's binary cannot stop a running script, so its source is compiled here with the
# settings of src/platform/DuktapeSettings.h, put where the stock configuration leaves room for them.

find_path(DUKTAPE_SOURCE_DIR duktape.c PATH_SUFFIXES share/duktape PATHS /usr /usr/local REQUIRED)
set(duktape_dir ${PROJECT_BINARY_DIR}/duktape)

configure_file(${DUKTAPE_SOURCE_DIR}/duktape.c ${duktape_dir}/duktape.c COPYONLY)
configure_file(${DUKTAPE_SOURCE_DIR}/duktape.h ${duktape_dir}/duktape.h COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/src/platform/DuktapeSettings.h ${duktape_dir}/DuktapeSettings.h COPYONLY)
file(READ ${DUKTAPE_SOURCE_DIR}/duk_config.h duktape_config)
string(REPLACE "/* __OVERRIDE_DEFINES__ */" "#include \"DuktapeSettings.h\"" duktape_config "${duktape_config}")
file(GENERATE OUTPUT ${duktape_dir}/duk_config.h CONTENT "${duktape_config}")

add_library(duktape STATIC ${duktape_dir}/duktape.c)
target_include_directories(duktape SYSTEM PUBLIC ${duktape_dir})
# Optimised and unchecked in every build, so that a script meets its limits at the same place in each.
target_compile_options(duktape PRIVATE -O1 -w -fno-sanitize=all)
target_link_libraries(duktape PRIVATE m)
