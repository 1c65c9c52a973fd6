/*
 * Wraps another IFileOps and replaces chosen calls with an injected failure. Each operation first
 * asks Trip, which counts the call if its step is selected and says whether it must fail;
 * otherwise the call goes on to the wrapped object. FailAt arms the fault and restarts the
 * counters, so it has to come before the operations under test.
 */
#include "platform/files/FaultyFileOps.h"

namespace platform {

const char* FileStepName(FileStep step) {
  switch (step) {
    case FileStep::Open: return "open";
    case FileStep::Write: return "write";
    case FileStep::Sync: return "fsync";
    case FileStep::Close: return "close";
    case FileStep::Rename: return "rename";
    case FileStep::SyncFolder: return "folder fsync";
    case FileStep::Remove: return "remove";
  }
  return "?";
}

void FaultyFileOps::FailAt(int n, FileSteps steps, bool forever) {
  failAt_ = n;
  steps_ = steps;
  forever_ = forever;
  // Restarting the count makes `n` relative to this call, whatever ran before.
  counted_ = 0;
  failures_ = 0;
}

bool FaultyFileOps::Trip(FileStep step) {
  // While faults are off, or for a step outside the mask, nothing is counted, so counted() is not
  // a total of all calls.
  if (failAt_ <= 0 || (steps_ & static_cast<uint8_t>(step)) == 0) return false;
  ++counted_;
  // With failAt_ = 3, calls 1 and 2 pass and call 3 fails. Call 4 passes again unless forever_ is
  // set.
  const bool fail = forever_ ? counted_ >= failAt_ : counted_ == failAt_;
  failures_ += fail ? 1 : 0;
  return fail;
}

Failure FaultyFileOps::Injected(FileStep step) const {
  // The number is the position among counted calls of all selected steps, not among calls of this
  // step alone.
  return Fail(std::string("injected fault at ") + FileStepName(step) + " #" + std::to_string(counted_) +
              ": No space left on device");
}

Result<int> FaultyFileOps::OpenForWrite(const std::filesystem::path& path) {
  if (Trip(FileStep::Open)) return Injected(FileStep::Open);
  return real_.OpenForWrite(path);
}

Status FaultyFileOps::Write(int fd, const void* data, std::size_t size) {
  if (Trip(FileStep::Write)) {
    (void)real_.Write(fd, data, size / 2);  // torn: part of the bytes reached the file
    return Injected(FileStep::Write);
  }
  return real_.Write(fd, data, size);
}

Status FaultyFileOps::Sync(int fd) {
  if (Trip(FileStep::Sync)) return Injected(FileStep::Sync);
  return real_.Sync(fd);
}

Status FaultyFileOps::Close(int fd) {
  // The fault is decided before the real close but returned after it, so an injected failure does
  // not leak the descriptor.
  const bool fail = Trip(FileStep::Close);
  Status s = real_.Close(fd);  // the descriptor is gone either way
  if (fail) return Injected(FileStep::Close);
  return s;
}

Status FaultyFileOps::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (Trip(FileStep::Rename)) return Injected(FileStep::Rename);
  return real_.Rename(from, to);
}

Status FaultyFileOps::SyncFolder(const std::filesystem::path& folder) {
  if (Trip(FileStep::SyncFolder)) return Injected(FileStep::SyncFolder);
  return real_.SyncFolder(folder);
}

Status FaultyFileOps::Remove(const std::filesystem::path& path) {
  if (Trip(FileStep::Remove)) return Injected(FileStep::Remove);
  return real_.Remove(path);
}

}  // namespace platform
