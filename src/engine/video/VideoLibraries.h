// The video libraries (libavformat and the rest, engine/video/LibAv.h) open at the first video;
// the game's home screen prepares its intro video in its first frame, so the app opens them
// ahead on a worker while the window and the first screens come up, and the home screen's
// first frame does not wait for a hundred libraries to map.
#pragma once

#include <future>

namespace engine {

/// Opens the video libraries on a worker thread; the future answers whether they opened (a
/// missing one is logged once). Dropping it waits for the worker. Any thread.
std::future<bool> OpenVideoLibrariesAhead();

}  // namespace engine
