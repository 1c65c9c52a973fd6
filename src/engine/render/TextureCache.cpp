#include "engine/render/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <unordered_set>

#include "engine/core/FileBytes.h"
#include "engine/core/Log.h"
#include "engine/core/SdlBigBlocks.h"
#include "engine/core/WorkerResults.h"
#include "engine/render/ImagePages.h"
#include "engine/render/PictureBands.h"
#include "engine/render/RenderDevice.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Engine.h"

namespace engine {

TextureCache::TextureCache(RenderDevice& device, std::vector<std::filesystem::path> roots)
    : device_(device), roots_(roots.empty() ? DefaultAssetRoots() : std::move(roots)) {}

std::vector<std::filesystem::path> TextureCache::DefaultAssetRoots() {
  std::vector<std::filesystem::path> roots;
  if (const char* env = std::getenv("TEMPO_CLASH_ASSETS"); env && *env) roots.emplace_back(env);
  roots.emplace_back(GeneratedAssetsDir());
  roots.emplace_back(SourceAssetsDir());
  return roots;
}

std::filesystem::path TextureCache::ResolveIn(const std::vector<std::filesystem::path>& roots, const std::string& path) {
  std::error_code ec;
  const std::filesystem::path p(path);
  if (p.is_absolute()) return std::filesystem::is_regular_file(p, ec) ? p : std::filesystem::path{};
  for (const auto& root : roots)
    if (std::filesystem::is_regular_file(root / p, ec)) return root / p;
  return {};
}

std::string TextureCache::FileKey(const std::filesystem::path& file, float scale, const std::optional<PictureCrop>& crop) {
  std::string key = file.lexically_normal().string();
  if (scale < 1) {  // one file loaded at two scales is two pictures
    char mark[16];
    std::snprintf(mark, sizeof mark, "@%.4f", static_cast<double>(scale));
    key += mark;
  }
  if (crop) key += "#" + CropUse(*crop);  // and two crops of it too
  return key;
}

std::filesystem::path TextureCache::FileOfKey(const std::string& key) {
  const std::size_t slash = key.rfind('/');
  const std::size_t mark = key.find_first_of("@#", slash == std::string::npos ? 0 : slash);
  return mark == std::string::npos ? key : key.substr(0, mark);
}

std::filesystem::path TextureCache::Resolve(const std::string& name) const {
  return ResolveIn(roots_, std::string(SplitUse(name).path));
}

TextureCache::ContentKey TextureCache::KeyOf(std::span<const uint8_t> bytes, float scale,
                                             const std::optional<PictureCrop>& crop) {
  const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  ContentKey key{bytes.size(), std::hash<std::string_view>{}(view)};
  // The same bytes loaded scaled, or cropped, are another texture than loaded whole.
  if (scale < 1) key.second ^= std::hash<float>{}(scale) * 0x9e3779b97f4a7c15ull;
  if (crop) key.second ^= std::hash<std::string>{}(CropUse(*crop)) * 0xbf58476d1ce4e5b9ull;
  return key;
}

bool TextureCache::IsQueued(const std::string& key) const {
  return std::any_of(queued_.begin(), queued_.end(),
                     [&key](const QueuedFile& q) { return FileKey(q.file, q.scale, q.crop) == key; });
}

bool TextureCache::Uploading(const std::string& file) const {
  return std::any_of(uploads_.begin(), uploads_.end(), [&file](const BandedUpload& u) { return u.file == file; });
}

void TextureCache::NoteSource(const std::string& key, const std::filesystem::path& file, float scale,
                              const std::optional<PictureCrop>& crop) {
  if (!sources_.count(key)) sources_.emplace(key, QueuedFile{file, scale, crop});
}

TexturePtr TextureCache::EvictedAt(const std::string& key) const {
  auto it = byFile_.find(key);
  TexturePtr held = it == byFile_.end() ? nullptr : it->second.lock();
  return held && held->evicted() ? held : nullptr;
}

void TextureCache::Prefetch(const std::string& path) {
  // A held texture whose pixels were let go is fetched again like one not held.
  if (auto e = entries_.find(path); e != entries_.end() && !(e->second && e->second->evicted())) return;
  const auto file = Resolve(path);
  if (file.empty()) return;
  const float scale = ScaleFor(path);
  const std::optional<PictureCrop> crop = CropOf(path);
  const std::string key = FileKey(file, scale, crop);
  if (prefetch_.count(key) || IsQueued(key) || Uploading(key)) return;
  if (auto it = byFile_.find(key); it != byFile_.end() && !it->second.expired() && !EvictedAt(key)) return;
  NoteSource(key, file, scale, crop);
  queued_.push_back({file, scale, crop});
  StartQueued();
}

void TextureCache::KeepOverNextRelease(const std::string& path) {
  // Kept under the key its texture is held by (a picture loaded scaled or cropped has the scale
  // and the crop in it).
  if (const auto file = Resolve(path); !file.empty()) early_.insert(FileKey(file, ScaleFor(path), CropOf(path)));
}

TextureCache::Decoded TextureCache::Decode(std::span<const uint8_t> bytes, const std::string& name, float scale,
                                           const std::optional<PictureCrop>& crop) {
  Decoded d;
  if (bytes.empty()) return d;
  d.key = KeyOf(bytes, scale, crop);
  Image image;
  const bool decoded = DecodeInBands(
      bytes, name, scale, crop,
      [&](const BandedSize& size) {
        d.width = size.width;
        d.height = size.height;
        image = Image(size.pixelWidth, size.pixelHeight);
      },
      [&](PictureBand&& band) {
        std::memcpy(image.data() + static_cast<std::size_t>(band.firstRow()) * static_cast<std::size_t>(band.width()) * 4,
                    band.data(), band.bytes());
        return true;
      },
      d.coverage);
  if (!decoded || image.empty()) {  // no picture, whatever rows came
    Decoded failed;
    failed.key = d.key;
    return failed;
  }
  d.image = std::move(image);
  return d;
}

std::future<TextureCache::Decoded> TextureCache::DecodeLater(const std::filesystem::path& file, float scale,
                                                             std::optional<PictureCrop> crop) {
  // The worker gets its own copies and touches nothing of the cache.
  return std::async(std::launch::async, [file, scale, crop] {
    Decoded d = Decode(ReadFileBytes(file), file.lexically_normal().string(), scale, crop);
    SDL_TLSCleanup();  // a failed decode left its error text in this thread's SDL storage
    return d;
  });
}

TextureCache::Fetching TextureCache::StreamLater(const std::filesystem::path& file, float scale,
                                                 std::optional<PictureCrop> crop) {
  // The worker gets its own copies and touches nothing of the cache but the stream.
  Fetching fetch;
  fetch.stream = std::make_shared<PictureStream>();
  fetch.worker = std::async(std::launch::async, [stream = fetch.stream, file, scale, crop] {
    const std::vector<uint8_t> bytes = ReadFileBytes(file);
    const ContentKey key = bytes.empty() ? ContentKey{} : KeyOf(bytes, scale, crop);
    TextureCoverage coverage;
    const bool ok = DecodeInBands(
        bytes, file.lexically_normal().string(), scale, crop,
        [&](const BandedSize& size) { stream->Begin(size, key); },
        [&](PictureBand&& band) { return stream->Push(std::move(band)); }, coverage);
    stream->End(ok, std::move(coverage));
    SDL_TLSCleanup();  // a failed decode left its error text in this thread's SDL storage
  });
  return fetch;
}

TextureCache::Fetching& TextureCache::Fetching::operator=(Fetching&& other) noexcept {
  if (this == &other) return *this;
  if (stream) stream->Cancel();  // a stream overwritten is one let go
  worker = std::move(other.worker);
  stream = std::move(other.stream);
  whole = std::move(other.whole);
  return *this;
}

TextureCache::Fetching::~Fetching() {
  if (stream) stream->Cancel();  // its worker stops at its next band; `worker` then waits for it
}

bool TextureCache::Fetching::ready() const {
  if (stream) return stream->begun();
  return !whole.valid() || whole.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void TextureCache::Fetching::Wait() const {
  if (stream) stream->WaitBegun();
  else if (whole.valid()) whole.wait();
}

bool TextureCache::BandedUpload::big() const {
  const auto bytes = [](int w, int h) { return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4; };
  if (decoded) return decoded->image && bytes(decoded->image->width(), decoded->image->height()) > kUploadBandBytes;
  const BandedSize size = fetch.stream->size();
  return bytes(size.pixelWidth, size.pixelHeight) > kUploadBandBytes;
}

void TextureCache::StartQueued() {
  // A picture going up while its worker still decodes it keeps that worker: the decodes in
  // flight (and the bands each may queue) stay bounded.
  const auto decoding = static_cast<std::size_t>(std::count_if(uploads_.begin(), uploads_.end(), [](const BandedUpload& u) {
    return u.fetch.stream && !u.fetch.stream->ended();
  }));
  while (prefetch_.size() + decoding < kPrefetchWorkers && !queued_.empty()) {
    const QueuedFile next = queued_.front();
    queued_.erase(queued_.begin());
    prefetch_.emplace(FileKey(next.file, next.scale, next.crop), StreamLater(next.file, next.scale, next.crop));
  }
}

void TextureCache::Take(EarlyPictures&& early) {
  for (auto& entry : early.started_) {
    const std::string& key = entry.first;
    EarlyPictures::Started& started = entry.second;
    auto held = byFile_.find(key);
    if (Uploading(key) || prefetch_.count(key) || (held != byFile_.end() && !held->second.expired())) continue;
    if (started.scale != ScaleFor(started.path)) continue;  // the window turned out another size
    std::erase_if(queued_, [&key](const QueuedFile& q) { return FileKey(q.file, q.scale, q.crop) == key; });
    Fetching fetch;
    fetch.whole = std::move(started.decoded);
    prefetch_.emplace(key, std::move(fetch));
    NoteSource(key, FileOfKey(key), started.scale, CropOf(started.path));
    early_.insert(key);
  }
  early.started_.clear();  // waits for the ones let go
}

EarlyPictures::EarlyPictures(const std::vector<std::string>& paths, std::vector<std::filesystem::path> roots,
                             const FolderScales& scales) {
  if (roots.empty()) roots = TextureCache::DefaultAssetRoots();
  for (const std::string& path : paths) {
    const std::filesystem::path file = TextureCache::ResolveIn(roots, std::string(SplitUse(path).path));
    if (file.empty()) continue;
    const float scale = scales.For(path);
    const std::optional<PictureCrop> crop = CropOf(path);
    const std::string key = TextureCache::FileKey(file, scale, crop);
    if (!started_.count(key)) started_.emplace(key, Started{path, scale, TextureCache::DecodeLater(file, scale, crop)});
  }
}

uint64_t TextureCache::Frame() const { return Engine::Exists() ? Engine::Get().time().frameCount : calls_; }

void TextureCache::AdoptPrefetched() {
  const bool wait = WaitForWorkerResults();
  if (!Engine::Exists()) ++calls_;  // without an engine each call is a frame of its own
  const uint64_t frame = Frame();
  // One picture at a time is taken from its worker once its sizes are known, oldest first, and
  // goes up in steps while the budget lasts; the next is taken only once the last is served (at
  // most one picture on its way beside the workers'). An upload whose next band is still
  // decoding holds up the ones behind it until a later call.
  while (budget_.Left(frame)) {
    if (uploads_.empty()) {
      auto it = prefetch_.begin();
      if (wait) {
        if (it != prefetch_.end()) it->second.Wait();
      } else {
        it = std::find_if(prefetch_.begin(), prefetch_.end(), [](const auto& e) { return e.second.ready(); });
      }
      if (it == prefetch_.end()) break;
      Fetching fetch = std::move(it->second);
      const std::string key = it->first;
      prefetch_.erase(it);
      TakeInTurn(key, std::move(fetch));
      StartQueued();  // a worker that has ended is free
      continue;
    }
    if (!UploadStep(wait)) break;
  }
  StartQueued();
}

void TextureCache::TakeInTurn(const std::string& key, Fetching fetch) {
  if (fetch.stream) {
    // Shared at once when its content is held already; else its upload waits for its steps.
    if (TexturePtr t = StartStream(key, std::move(fetch), false)) entries_[key] = t;
    return;
  }
  Decoded decoded = fetch.whole.get();
  if (!decoded.image) {
    ++decodes_;  // a failed decode counts like one done here (the worker named the file)
    broken_.insert(key);
    return;
  }
  BandedUpload upload;
  upload.file = key;
  upload.key = decoded.key;
  upload.decoded = std::move(decoded);
  uploads_.push_back(std::move(upload));
}

TexturePtr TextureCache::StartStream(const std::string& key, Fetching fetch, bool now) {
  PictureStream& stream = *fetch.stream;
  stream.WaitBegun();
  const BandedSize size = stream.size();
  if (size.pixelWidth <= 0 || size.pixelHeight <= 0) {  // ended without a picture
    ++decodes_;  // a failed decode counts like one done here (the worker named the file)
    broken_.insert(key);
    return nullptr;
  }
  const ContentKey content = stream.key();
  if (!EvictedAt(key)) {
    // The same picture held under another file, or going up already: shared, this decode let go.
    TexturePtr t;
    if (auto it = byContent_.find(content); it != byContent_.end()) t = it->second.lock();
    if (!t) t = FinishUpload(content);
    if (t) {
      byFile_[key] = t;
      return t;
    }
  }
  BandedUpload upload;
  upload.file = key;
  upload.key = content;
  upload.fetch = std::move(fetch);
  uploads_.push_back(std::move(upload));
  return now ? FinishUpload(std::prev(uploads_.end())) : nullptr;
}

TexturePtr TextureCache::TakeNow(const std::string& key, Fetching fetch) {
  if (fetch.stream) return StartStream(key, std::move(fetch), true);
  Decoded decoded = fetch.whole.get();  // at once when the worker has ended
  if (!decoded.image) {
    ++decodes_;  // a failed decode counts like one done here
    broken_.insert(key);
  }
  return Adopt(std::move(decoded), key);
}

TexturePtr TextureCache::DecodeNow(std::span<const uint8_t> bytes, const std::string& name, float scale,
                                   const std::optional<PictureCrop>& crop) {
  TexturePtr t;
  BandedSize stands;
  TextureCoverage coverage;
  const bool ok = DecodeInBands(
      bytes, name, scale, crop,
      [&](const BandedSize& size) {
        stands = size;
        budget_.Spend(Frame(), 2 * static_cast<std::size_t>(size.pixelWidth) * static_cast<std::size_t>(size.pixelHeight) * 4);
        t = Texture::CreateStatic(device_, size.pixelWidth, size.pixelHeight, name, {});
      },
      [&](PictureBand&& band) { return t && t->UpdateBand(band); }, coverage);
  if (!ok || !t) return nullptr;
  t->Cover(std::move(coverage));
  t->StandFor(stands.width, stands.height);
  return t;
}

namespace {

/// Rows one budgeted step of a picture coming in bands writes: as many whole bands of the
/// worker's as make up kUploadBandBytes (at least one).
int StepRows(int width) {
  const std::size_t band = static_cast<std::size_t>(BandRows(width)) * static_cast<std::size_t>(std::max(1, width)) * 4;
  return BandRows(width) * static_cast<int>(std::max<std::size_t>(1, TextureCache::kUploadBandBytes / band));
}

}  // namespace

bool TextureCache::Banded(const BandedUpload& up) const {
  if (up.texture || !up.decoded) return true;  // begun, or coming in bands from its worker
  const Image& image = *up.decoded->image;
  const std::size_t bytes = static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()) * 4;
  if (bytes <= kUploadBandBytes || EvictedAt(up.file)) return false;
  auto it = byContent_.find(up.key);
  return it == byContent_.end() || it->second.expired();
}

std::size_t TextureCache::NextStepBytes(const BandedUpload& up) const {
  const int width = up.decoded ? up.decoded->image->width() : up.fetch.stream->size().pixelWidth;
  const int height = up.decoded ? up.decoded->image->height() : up.fetch.stream->size().pixelHeight;
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  const std::size_t bytes = rowBytes * static_cast<std::size_t>(height);
  if (!Banded(up)) {  // made and filled at once, or only shared with a texture held (nothing made)
    auto it = byContent_.find(up.key);
    const bool shared = !EvictedAt(up.file) && it != byContent_.end() && !it->second.expired();
    return shared ? 0 : 2 * bytes;
  }
  if (!up.texture) return up.big() ? bytes : 2 * bytes;  // a small one is made and filled in one step
  const std::size_t stepRows =
      up.decoded ? std::max<std::size_t>(1, kUploadBandBytes / rowBytes) : static_cast<std::size_t>(StepRows(width));
  return rowBytes * std::min(stepRows, static_cast<std::size_t>(height - up.row));
}

bool TextureCache::UploadStep(bool wait) {
  BandedUpload& up = uploads_.front();
  if (!budget_.Allows(Frame(), NextStepBytes(up))) return false;
  if (!Banded(up)) {
    FinishUpload(uploads_.begin());
    return true;
  }
  const std::size_t before = uploads_.size();
  const bool made = up.texture != nullptr;
  const int row = up.row;
  UploadBand(false, wait);
  // A step that found no band decoded yet did nothing: the rest waits for a later call.
  return !made || uploads_.size() != before || uploads_.front().row != row;
}

TexturePtr TextureCache::UploadBand(bool whole, bool wait) {
  BandedUpload& up = uploads_.front();
  if (!up.texture) {
    if (up.decoded) {
      const Image& image = *up.decoded->image;
      budget_.Spend(Frame(), static_cast<std::size_t>(image.width()) * image.height() * 4);  // its storage, filled as it is made
      up.texture = Texture::CreateStatic(device_, image.width(), image.height(), up.file, up.decoded->coverage);
      if (up.texture) up.texture->StandFor(up.decoded->width, up.decoded->height);
    } else {
      const BandedSize size = up.fetch.stream->size();  // the coverage comes with the last band
      budget_.Spend(Frame(), static_cast<std::size_t>(size.pixelWidth) * size.pixelHeight * 4);
      up.texture = Texture::CreateStatic(device_, size.pixelWidth, size.pixelHeight, up.file, {});
      if (up.texture) up.texture->StandFor(size.width, size.height);
    }
    if (!up.texture) {  // logged; a later Get tries again at once
      uploads_.erase(uploads_.begin());
      return nullptr;
    }
    // A big picture's rows go up from the next step on; a small one is filled in this one.
    if (!whole && up.big()) return nullptr;
  }
  if (up.decoded) {
    Image& image = *up.decoded->image;
    const std::size_t rowBytes = static_cast<std::size_t>(image.width()) * 4;
    const int bandRows = std::max<int>(1, static_cast<int>(kUploadBandBytes / rowBytes));
    const int rows = std::min(whole ? image.height() : bandRows, image.height() - up.row);
    budget_.Spend(Frame(), rowBytes * static_cast<std::size_t>(rows));
    up.texture->UpdateRows(image, up.row, rows);
    LetRowsGo(image, up.row, rows);  // up: not needed again
    up.row += rows;
    if (up.row < image.height()) return nullptr;
  } else {
    // The bands decoded by now, each let go once up: a step's worth (waited for with `wait`),
    // every one till the last with `whole`, and a small picture's every one (made and filled
    // in one step).
    PictureStream& stream = *up.fetch.stream;
    const BandedSize size = stream.size();
    const std::size_t limit = whole || !up.big() ? SIZE_MAX
                                                  : static_cast<std::size_t>(StepRows(size.pixelWidth)) * size.pixelWidth * 4;
    wait = wait || whole;
    std::size_t put = 0;
    while (put < limit) {
      std::optional<PictureBand> band = stream.Next(wait);
      if (!band) break;
      up.texture->UpdateBand(*band);
      put += band->bytes();
      budget_.Spend(Frame(), band->bytes());
      up.row = band->firstRow() + band->rows();
    }
    if (wait && up.row >= size.pixelHeight) stream.Next(true);  // every row in: waits for the worker's end
    if (!stream.drained()) return nullptr;
    if (!stream.ok()) {  // the rest of the picture did not decode (the worker named the file)
      ++decodes_;
      broken_.insert(up.file);
      uploads_.erase(uploads_.begin());
      return nullptr;
    }
    up.texture->Cover(stream.TakeCoverage());
  }
  TexturePtr texture = std::move(up.texture);
  // A held texture whose pixels were let go takes these: its holders see it again. (One drawn
  // meanwhile has fetched its own, and this copy goes.)
  auto it = byFile_.find(up.file);
  if (TexturePtr held = it == byFile_.end() ? nullptr : it->second.lock()) {
    if (held->evicted()) held->TakePixelsOf(*texture);
    texture = held;
  } else {
    ++decodes_;
  }
  byContent_[up.key] = texture;
  byFile_[up.file] = texture;
  entries_[up.file] = texture;  // held like any prefetch until taken or released
  uploads_.erase(uploads_.begin());
  return texture;
}

TexturePtr TextureCache::FinishUpload(std::vector<BandedUpload>::iterator it) {
  if (it == uploads_.end()) return nullptr;
  std::rotate(uploads_.begin(), it, it + 1);  // to the front, the others keep their order
  if (Banded(uploads_.front())) return UploadBand(true, true);
  // A picture decoded whole, not begun: made and filled in one go.
  BandedUpload up = std::move(uploads_.front());
  uploads_.erase(uploads_.begin());
  // Held under its file's name until the scene has taken it (or the next release).
  TexturePtr t = Adopt(std::move(*up.decoded), up.file);
  if (t) entries_[up.file] = t;
  return t;
}

TexturePtr TextureCache::FinishUpload(const std::string& file) {
  return FinishUpload(std::find_if(uploads_.begin(), uploads_.end(), [&file](const BandedUpload& u) { return u.file == file; }));
}

TexturePtr TextureCache::FinishUpload(const ContentKey& key) {
  return FinishUpload(std::find_if(uploads_.begin(), uploads_.end(), [&key](const BandedUpload& u) { return u.key == key; }));
}

TexturePtr TextureCache::MakeTexture(Decoded& decoded, const std::string& name) {
  if (!decoded.image || decoded.image->empty()) return nullptr;
  budget_.Spend(Frame(), 2 * static_cast<std::size_t>(decoded.image->width()) * decoded.image->height() * 4);
  // The picture goes band by band as it goes up: it and its texture are never whole together.
  TexturePtr t = Texture::CreateStatic(device_, decoded.image->width(), decoded.image->height(), name,
                                       std::move(decoded.coverage));
  if (!t) return nullptr;
  if (!UploadSpending(*t, *decoded.image)) return nullptr;
  decoded.image.reset();
  t->StandFor(decoded.width, decoded.height);
  return t;
}

TexturePtr TextureCache::Adopt(Decoded decoded, const std::string& file) {
  // A held texture whose pixels were let go takes them back: its holders see it again.
  if (TexturePtr held = EvictedAt(file); held && decoded.image) {
    budget_.Spend(Frame(), 2 * static_cast<std::size_t>(decoded.image->width()) * decoded.image->height() * 4);
    if (held->Refill(*decoded.image)) return held;
  }
  TexturePtr t;
  if (auto it = byContent_.find(decoded.key); it != byContent_.end()) t = it->second.lock();
  if (!t) t = FinishUpload(decoded.key);
  if (!t && decoded.image) {
    ++decodes_;
    t = MakeTexture(decoded, file);
    if (t) byContent_[decoded.key] = t;
  }
  if (t) byFile_[file] = t;
  return t;
}

TexturePtr TextureCache::Shared(std::span<const uint8_t> bytes, const std::string& name, const std::string& file,
                                float scale, const std::optional<PictureCrop>& crop) {
  if (bytes.empty()) return nullptr;
  const ContentKey key = KeyOf(bytes, scale, crop);
  TexturePtr t;
  if (auto it = byContent_.find(key); it != byContent_.end()) t = it->second.lock();
  if (!t) t = FinishUpload(key);
  if (!t) {
    ++decodes_;
    const auto start = std::chrono::steady_clock::now();
    t = DecodeNow(bytes, file.empty() ? name : file, scale, crop);
    // A decode here holds up the frame that asked: the debug log names it, so a scene that
    // should have fetched the picture ahead can be found.
    Debug().info("texture '{}' decoded at once in {:.1f} ms", file.empty() ? name : file,
                 std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (!t) return nullptr;
    byContent_[key] = t;
  }
  if (!file.empty()) byFile_[file] = t;
  return t;
}

TexturePtr TextureCache::Find(const std::string& path) {
  if (auto it = entries_.find(path); it != entries_.end())
    return it->second && !it->second->placeholder() ? it->second : nullptr;
  const auto file = Resolve(path);
  if (file.empty()) return nullptr;
  const float scale = ScaleFor(path);
  const std::optional<PictureCrop> crop = CropOf(path);
  const std::string key = FileKey(file, scale, crop);
  if (broken_.count(key)) return nullptr;
  NoteSource(key, file, scale, crop);
  // A use drawn smaller than the picture's own takes the picture's own texture when that one is
  // held or on its way (a singer's sheet drawn in the crowd too): no second copy.
  if (const NamedUse named = SplitUse(path); !named.use.empty() && !crop && ScaleFor(std::string(named.path)) > scale) {
    const std::string own(named.path);
    const std::string ownKey = FileKey(file, ScaleFor(own));
    auto held = byFile_.find(ownKey);
    if ((held != byFile_.end() && !held->second.expired()) || prefetch_.count(ownKey) || IsQueued(ownKey) ||
        Uploading(ownKey))
      if (TexturePtr t = Find(own)) {
        entries_[path] = t;
        return t;
      }
  }
  TexturePtr t;
  if (auto it = byFile_.find(key); it != byFile_.end()) t = it->second.lock();
  if (!t) t = FinishUpload(key);
  if (!t) std::erase_if(queued_, [&key](const QueuedFile& q) { return FileKey(q.file, q.scale, q.crop) == key; });
  if (auto it = prefetch_.find(key); !t && it != prefetch_.end()) {
    Fetching fetch = std::move(it->second);
    prefetch_.erase(it);
    t = TakeNow(key, std::move(fetch));
    if (t) entries_[path] = t;
    StartQueued();
    return t;
  }
  if (!t) t = Shared(ReadFileBytes(file), path, key, scale, crop);
  if (t) entries_[path] = t;
  else broken_.insert(key);
  return t;
}

TexturePtr TextureCache::FromBytes(std::span<const uint8_t> bytes, const std::string& name, float scale) {
  scale = std::clamp(scale, 0.05f, 1.0f);
  // The same picture may be on its way from a file (a bundle's copy of the first screen's art):
  // its decode is waited for, so the bytes find its texture; other pictures' decodes are left
  // to come in as any prefetch does.
  if (!prefetch_.empty()) AdoptPrefetchesOf(KeyOf(bytes, scale), scale);
  if (!prefetch_.empty()) AdoptPrefetched();
  return Shared(bytes, name, {}, scale);
}

bool TextureCache::Decodes(const std::string& key, const Fetching& fetch, const ContentKey& content,
                           float scale) const {
  const auto source = sources_.find(key);
  if (source == sources_.end()) return false;
  const QueuedFile& from = source->second;
  // Another scale, a crop or another byte count make another picture: no need to read the
  // file. A stream under way has keyed its content already; otherwise one that may be the same
  // is read again (the worker's read left it in the page cache) and keyed as its decode is.
  if (from.crop || from.scale != scale) return false;
  if (fetch.stream && fetch.stream->begun()) return fetch.stream->key() == content;
  std::error_code ec;
  if (std::filesystem::file_size(from.file, ec) != content.first || ec) return false;
  return KeyOf(ReadFileBytes(from.file), from.scale) == content;
}

void TextureCache::AdoptPrefetchesOf(const ContentKey& content, float scale) {
  for (auto it = prefetch_.begin(); it != prefetch_.end();) {
    if (!Decodes(it->first, it->second, content, scale)) {
      ++it;
      continue;
    }
    Fetching fetch = std::move(it->second);  // taken at once: waits while the worker decodes
    const std::string key = it->first;
    it = prefetch_.erase(it);
    if (TexturePtr t = TakeNow(key, std::move(fetch))) entries_[key] = t;  // held like any adopted prefetch
  }
  StartQueued();
}

TexturePtr TextureCache::Get(const std::string& path) {
  if (auto it = entries_.find(path); it != entries_.end()) return it->second;
  if (auto t = Find(path)) return t;
  // A file that is there but does not decode was named by the decoder, with its reason.
  if (missing_.insert(path).second && Resolve(path).empty())
    Log().warn("texture '{}' is missing; drawing a placeholder", path);
  TexturePtr stand = device_.placeholder();
  entries_[path] = stand;
  return stand;
}

void TextureCache::Put(const std::string& name, TexturePtr texture) { entries_[name] = std::move(texture); }

std::size_t TextureCache::ReleaseUnused() {
  // A texture shared by several names is held by each of them: it goes once only the cache
  // holds it.
  // Early pictures taken since the last release are kept this once: they are the first scene's
  // and the next one's.
  const std::set<std::string> early = std::exchange(early_, {});
  std::map<const Texture*, long> held;
  for (const auto& [name, t] : entries_)
    if (t) ++held[t.get()];
  const std::size_t released = std::erase_if(entries_, [&](const auto& e) {
    return !early.count(e.first) && (!e.second || e.second.use_count() <= held[e.second.get()]);
  });
  // Prefetched pictures nobody asked for by now are not kept either.
  std::erase_if(queued_, [&early](const QueuedFile& q) { return !early.count(FileKey(q.file, q.scale, q.crop)); });
  std::erase_if(uploads_, [&early](const BandedUpload& u) { return !early.count(u.file); });
  std::erase_if(prefetch_, [&early](const auto& e) { return !early.count(e.first) && e.second.ready(); });
  std::erase_if(byFile_, [](const auto& e) { return e.second.expired(); });
  std::erase_if(byContent_, [](const auto& e) { return e.second.expired(); });
  std::erase_if(sources_, [this](const auto& e) {
    return !byFile_.count(e.first) && !prefetch_.count(e.first) && !IsQueued(e.first) && !Uploading(e.first);
  });
  // The released pictures' memory goes back to the system rather than waiting among the blocks
  // kept for SDL's scratch copies (those are made again at their next use).
  if (released > 0) LetGoOfKeptSdlBlocks(1);
  return released;
}

void TextureCache::Clear() {
  early_.clear();
  queued_.clear();
  uploads_.clear();
  prefetch_.clear();  // waits for workers still decoding
  broken_.clear();
  entries_.clear();
  byFile_.clear();
  byContent_.clear();
  sources_.clear();
}

bool TextureCache::FetchBackAhead(const TexturePtr& texture) {
  if (!texture || !texture->evicted()) return false;
  for (const auto& [key, held] : byFile_) {
    if (held.lock() != texture) continue;
    const auto source = sources_.find(key);
    if (source == sources_.end()) continue;
    if (!prefetch_.count(key) && !IsQueued(key)) {
      queued_.push_back(source->second);
      StartQueued();
    }
    return true;
  }
  return false;
}

bool TextureCache::Evict(const TexturePtr& texture) {
  if (!texture || texture->evicted() || texture->placeholder()) return false;
  for (const auto& [key, held] : byFile_) {
    if (held.lock() != texture) continue;
    const auto source = sources_.find(key);
    if (source == sources_.end()) continue;
    const QueuedFile from = source->second;
    return texture->Evict(device_, [from, key = key](Texture& into) {
      const auto start = std::chrono::steady_clock::now();
      // Band by band straight into the texture made again.
      bool fits = false;
      TextureCoverage coverage;
      const bool ok = DecodeInBands(
          ReadFileBytes(from.file), key, from.scale, from.crop,
          [&](const BandedSize& size) { fits = size.pixelWidth == into.pixelWidth() && size.pixelHeight == into.pixelHeight(); },
          [&](PictureBand&& band) { return fits && into.UpdateBand(band); }, coverage);
      // Like a first decode at once: a swap that should have fetched it ahead shows here.
      Debug().info("texture '{}' decoded again at once in {:.1f} ms", key,
                   std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      return ok && fits;
    });
  }
  return false;
}

std::size_t TextureCache::liveTextures() const {
  std::unordered_set<const Texture*> distinct;
  for (const auto& [name, t] : entries_)
    if (t && !t->placeholder() && !t->evicted()) distinct.insert(t.get());
  return distinct.size();
}

}  // namespace engine
