#pragma once

/// The steps around a product session's download: elevation, the descriptor files and the deployment lock.
namespace orvane::Pellworth {

struct DownloadAssetContainer;
class SingleProductSession;

/// Has the elevated helper started, and moves the run on, ends it or raises its error.
void acquireAdminPriviledge(SingleProductSession& session);

/// Adds the assets of the downloaded manifest to the session.
void parseManifest(SingleProductSession& session);
/// Takes what the current asset's proxy file says about launching the product.
void parseProxyFile(SingleProductSession& session);
/// Only notes where the file is: the interface layer reads it.
void parseValidationFile(DownloadAssetContainer& asset);

/// The interface layer lets one deployment run at a time, and grants the lock later with "DeploymentLockUpdate".
void acquireDeploymentLock(const SingleProductSession& session);
void releaseDeploymentLock(const SingleProductSession& session);

}  // namespace orvane::Pellworth
