#pragma once

namespace sandbox {

class LayerApplet;

/// The layer's work on downloaded assets: unpacking them, finding the media in them, and cleaning up.
void addExtraction(LayerApplet& layer);

}  // namespace sandbox
