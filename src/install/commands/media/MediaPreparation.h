#pragma once

/// The steps between the deployment lock and the start of the installer. Each run of them ends in
/// kMediaInformationParsed with the deployment document written, or in an error with the lock released.
namespace orvane::Pellworth {

class SingleProductSession;

/// For a product with a media database: asks the interface layer where the media lies, then has it read.
void fetchMediaInformation(SingleProductSession& session);
void parseMediaInformation(SingleProductSession& session);

/// For a package of another installer, which its proxy file describes.
void generateDeploymentFile(SingleProductSession& session);

}  // namespace orvane::Pellworth
