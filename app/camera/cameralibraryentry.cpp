// The entry point App looks up when it loads this library.

#include "camera/barcodedecoding.h"
#include "camera/multimediacamera.h"
#include "platform/cameralibrary.h"

namespace {

std::unique_ptr<Camera> makeCamera(const AppDirectories& directories) {
    return std::make_unique<MultimediaCamera>(directories);
}

const CameraLibrary kLibrary{&makeCamera, &BarcodeDecoding::decode, &BarcodeDecoding::watchFrames};

} // namespace

extern "C" Q_DECL_EXPORT const CameraLibrary* larderly_camera_library() { return &kLibrary; }
