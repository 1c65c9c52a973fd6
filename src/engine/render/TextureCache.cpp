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
#include "engine/render/ImageRows.h"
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
  if (scale >= 1 && !crop) {
    d.image = Image::Decode(bytes, name);
    if (!d.image) return d;
    d.coverage = TextureCoverage(*d.image);
    d.width = d.image->width();
    d.height = d.image->height();
    return d;
  }
  // Scaled down as the rows come: the whole picture never sits in memory, only the smaller one
  // (the coverage is of the whole picture, scanned on the way), or only its crop.
  // A picture too small to lose a pixel is kept as it is.
  std::optional<RowResizer> resizer;
  Image whole;
  PictureCrop kept;  // of the whole picture
  const bool decoded = Image::DecodeRows(
      bytes, name,
      [&](int width, int height) {
        kept = {0, 0, width, height};
        if (crop) {
          kept.x = std::clamp(crop->x, 0, width - 1);
          kept.y = std::clamp(crop->y, 0, height - 1);
          kept.width = std::clamp(crop->width, 1, width - kept.x);
          kept.height = std::clamp(crop->height, 1, height - kept.y);
        }
        d.width = kept.width;
        d.height = kept.height;
        d.coverage = TextureCoverage(kept.width, kept.height);
        const int w = ScaledSize(width, scale), h = ScaledSize(height, scale);
        if (w < width || h < height) resizer.emplace(width, height, w, h, ScaledCrop(kept, width, height, w, h));
        else whole = Image(kept.width, kept.height);
      },
      [&](int y, const uint8_t* row) {
        if (y >= kept.y && y < kept.y + kept.height) {
          const uint8_t* from = row + static_cast<std::size_t>(kept.x) * 4;
          d.coverage.ScanRow(y - kept.y, from);
          if (!resizer)
            std::memcpy(whole.data() + static_cast<std::size_t>(y - kept.y) * kept.width * 4, from,
                        static_cast<std::size_t>(kept.width) * 4);
        }
        if (resizer) resizer->Add(row);
      });
  if (!decoded) {  // no picture, whatever rows came
    Decoded failed;
    failed.key = d.key;
    return failed;
  }
  d.image = resizer ? resizer->Take() : std::move(whole);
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

void TextureCache::StartQueued() {
  while (prefetch_.size() < kPrefetchWorkers && !queued_.empty()) {
    const QueuedFile next = queued_.front();
    queued_.erase(queued_.begin());
    prefetch_.emplace(FileKey(next.file, next.scale, next.crop), DecodeLater(next.file, next.scale, next.crop));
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
    prefetch_.emplace(key, std::move(started.decoded));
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
  // One picture at a time is taken from its worker and goes up, oldest first, while the
  // budget lasts; the next is taken only once the last is served (at most one decoded picture
  // waits beside the workers').
  while (budget_.Left(frame)) {
    if (uploads_.empty()) {
      auto it = prefetch_.begin();
      if (wait) {
        if (it != prefetch_.end()) it->second.wait();
      } else {
        it = std::find_if(prefetch_.begin(), prefetch_.end(), [](auto& e) {
          return e.second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
      }
      if (it == prefetch_.end()) break;
      Decoded decoded = it->second.get();
      const std::string key = it->first;
      prefetch_.erase(it);
      StartQueued();  // the worker is free
      if (!decoded.image) {
        ++decodes_;  // a failed decode counts like one done here (the worker named the file)
        broken_.insert(key);
        continue;
      }
      uploads_.push_back({key, std::move(decoded), nullptr, 0});
    }
    if (!UploadStep()) break;
  }
  StartQueued();
}

bool TextureCache::Banded(const BandedUpload& up) const {
  const Image& image = *up.decoded.image;
  const std::size_t bytes = static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()) * 4;
  if (up.texture) return true;
  if (bytes <= kUploadBandBytes || EvictedAt(up.file)) return false;
  auto it = byContent_.find(up.decoded.key);
  return it == byContent_.end() || it->second.expired();
}

std::size_t TextureCache::NextStepBytes(const BandedUpload& up) const {
  const Image& image = *up.decoded.image;
  const std::size_t rowBytes = static_cast<std::size_t>(image.width()) * 4;
  const std::size_t bytes = rowBytes * static_cast<std::size_t>(image.height());
  if (!Banded(up)) {  // made and filled at once, or only shared with a texture held (nothing made)
    auto it = byContent_.find(up.decoded.key);
    const bool shared = !EvictedAt(up.file) && it != byContent_.end() && !it->second.expired();
    return shared ? 0 : 2 * bytes;
  }
  if (!up.texture) return bytes;
  const std::size_t bandRows = std::max<std::size_t>(1, kUploadBandBytes / rowBytes);
  return rowBytes * std::min(bandRows, static_cast<std::size_t>(image.height() - up.row));
}

bool TextureCache::UploadStep() {
  BandedUpload& up = uploads_.front();
  if (!budget_.Allows(Frame(), NextStepBytes(up))) return false;
  if (Banded(up)) UploadBand(false);
  else FinishUpload(uploads_.begin());
  return true;
}

TexturePtr TextureCache::UploadBand(bool whole) {
  BandedUpload& up = uploads_.front();
  const Image& image = *up.decoded.image;
  const std::size_t rowBytes = static_cast<std::size_t>(image.width()) * 4;
  if (!up.texture) {
    budget_.Spend(Frame(), rowBytes * static_cast<std::size_t>(image.height()));  // its storage, filled as it is made
    up.texture = Texture::CreateStatic(device_, image.width(), image.height(), up.file, up.decoded.coverage);
    if (!up.texture) {  // logged; a later Get tries again at once
      uploads_.erase(uploads_.begin());
      return nullptr;
    }
    up.texture->StandFor(up.decoded.width, up.decoded.height);
    if (!whole) return nullptr;  // the rows go up from the next step on
  }
  const int bandRows = std::max<int>(1, static_cast<int>(kUploadBandBytes / rowBytes));
  const int rows = std::min(whole ? image.height() : bandRows, image.height() - up.row);
  budget_.Spend(Frame(), rowBytes * static_cast<std::size_t>(rows));
  up.texture->UpdateRows(image, up.row, rows);
  LetRowsGo(*up.decoded.image, up.row, rows);  // up: not needed again
  up.row += rows;
  if (up.row < image.height()) return nullptr;
  ++decodes_;
  TexturePtr texture = std::move(up.texture);
  byContent_[up.decoded.key] = texture;
  byFile_[up.file] = texture;
  entries_[up.file] = texture;  // held like any prefetch until taken or released
  uploads_.erase(uploads_.begin());
  return texture;
}

TexturePtr TextureCache::FinishUpload(std::vector<BandedUpload>::iterator it) {
  if (it == uploads_.end()) return nullptr;
  std::rotate(uploads_.begin(), it, it + 1);  // to the front, the others keep their order
  if (Banded(uploads_.front())) return UploadBand(true);
  // Not begun: made and filled in one go like any picture taken from its worker.
  BandedUpload up = std::move(uploads_.front());
  uploads_.erase(uploads_.begin());
  // Held under its file's name until the scene has taken it (or the next release).
  TexturePtr t = Adopt(std::move(up.decoded), up.file);
  if (t) entries_[up.file] = t;
  return t;
}

TexturePtr TextureCache::FinishUpload(const std::string& file) {
  return FinishUpload(std::find_if(uploads_.begin(), uploads_.end(), [&file](const BandedUpload& u) { return u.file == file; }));
}

TexturePtr TextureCache::FinishUpload(const ContentKey& key) {
  return FinishUpload(std::find_if(uploads_.begin(), uploads_.end(), [&key](const BandedUpload& u) { return u.decoded.key == key; }));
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
    Decoded decoded = Decode(bytes, file.empty() ? name : file, scale, crop);
    // A decode here holds up the frame that asked: the debug log names it, so a scene that
    // should have fetched the picture ahead can be found.
    Debug().info("texture '{}' decoded at once in {:.1f} ms", file.empty() ? name : file,
                 std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    t = MakeTexture(decoded, file.empty() ? name : file);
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
    Decoded decoded = it->second.get();  // at once when the worker has ended
    prefetch_.erase(it);
    if (!decoded.image) {
      ++decodes_;  // a failed decode counts like one done here
      broken_.insert(key);
    }
    t = Adopt(std::move(decoded), key);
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
  // The same picture may be on its way from a file (a bundle's copy of the first screen's art):
  // the decoded prefetches come in first, so identical bytes find their texture.
  AdoptPrefetchesOfSize(bytes.size());
  if (!prefetch_.empty()) AdoptPrefetched();
  return Shared(bytes, name, {}, std::clamp(scale, 0.05f, 1.0f));
}

void TextureCache::AdoptPrefetchesOfSize(std::size_t size) {
  for (auto it = prefetch_.begin(); it != prefetch_.end();) {
    std::error_code ec;
    if (std::filesystem::file_size(FileOfKey(it->first), ec) != size || ec) {
      ++it;
      continue;
    }
    Decoded decoded = it->second.get();  // waits while the worker decodes
    const std::string key = it->first;
    it = prefetch_.erase(it);
    if (!decoded.image) {
      ++decodes_;
      broken_.insert(key);
    } else if (TexturePtr t = Adopt(std::move(decoded), key)) {
      entries_[key] = t;  // held like any adopted prefetch
    }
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
  std::erase_if(prefetch_, [&early](const auto& e) {
    if (early.count(e.first)) return false;
    return !e.second.valid() || e.second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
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
    return texture->Evict(device_, [from, key = key]() -> std::optional<Image> {
      const auto start = std::chrono::steady_clock::now();
      Decoded decoded = Decode(ReadFileBytes(from.file), key, from.scale, from.crop);
      // Like a first decode at once: a swap that should have fetched it ahead shows here.
      Debug().info("texture '{}' decoded again at once in {:.1f} ms", key,
                   std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      return std::move(decoded.image);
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
