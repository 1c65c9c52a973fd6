// TextureCache: textures by path, loaded once and shared. A relative path is looked up
// under each root folder in turn (the generated assets, then the source assets, by
// default); an absolute path is used as it is. A texture that cannot be found or decoded
// is replaced by the device's placeholder checker, and its name is logged once.
//
// Every file is decoded once a run while a holder keeps its texture: two names that resolve
// to one file, and two files with identical bytes (the same picture shipped in two folders),
// share one texture. Pictures that arrive as bytes (bundles, downloads) go through FromBytes
// and share the same way. ReleaseUnused drops what nobody else holds (the app calls it after
// every scene change); a later Get decodes the file again.
//
// Prefetch decodes a file on a worker thread ahead of its Get, so the frame that builds a scene
// only uploads its pictures. The worker only reads and decodes (plain memory, no renderer) and
// hands the picture on in bands of rows through a small bounded queue (PictureStream): the main
// thread makes the texture once the size is known and writes each band as it comes, so a picture
// going up is never whole beside its texture (a picture decoded at once goes the same way, band
// by band straight into its texture). AdoptPrefetched paces those steps by the frame's upload
// budget (UploadBudget), which every caller of a frame shares.
//
// EarlyPictures starts decodes before there is a cache at all (the first screen's pictures while
// the window and the renderer open), at the scales the window is expected to need; the cache
// takes them with Take and serves them like its own prefetches (those decoded at another scale
// than the cache's for their folder are let go and load again). They are meant for the first
// screen and the one it opens (a bundle's copy of the next screen's backdrop), so they outlive
// the release that follows the first scene's load and go only at the one after.
//
// DrawAtScale names folders whose pictures are never drawn larger than a share of their size
// (character sheets and stage layers on a small window): those load scaled down to it, on the
// decoding worker where they are prefetched, and their textures stand for the full picture (see
// Texture), so sheets and sprites measure them as before with fewer pixels to upload, hold and
// blend. Bytes from a bundle take the scale of the asset's own path (FromBytes' `scale`), so a
// bundle's copy of a loose file shares its texture. A name may carry the use it is drawn in
// ("chars/mossy.png#dressing", see FolderScales): a use with a scale of its own loads the file
// at that scale, as a texture apart from the file's at another scale, unless the file's own
// (larger) texture is held or on its way already: that one serves the use too. A use may name a crop
// ("stages/hall/floor.png#view:x,y,w,h", see PictureCrop): only that part of the picture loads.
//
// Evict lets a held texture's pixels go (see Texture) and gets them back, from a prefetch of its
// name when one was started, else decoded again at its next draw.
//
// Main thread only (the decoding workers aside).
#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <optional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/FolderScales.h"
#include "engine/render/Image.h"
#include "engine/render/PictureCrop.h"
#include "engine/render/PictureStream.h"
#include "engine/render/Texture.h"
#include "engine/render/UploadBudget.h"

namespace engine {

class RenderDevice;
class EarlyPictures;

class TextureCache {
 public:
  /// Empty `roots`: the default asset folders (see DefaultAssetRoots).
  explicit TextureCache(RenderDevice& device, std::vector<std::filesystem::path> roots = {});

  /// The texture at `path`; never null while the device works (the placeholder stands in
  /// for a missing or broken file, and Get keeps answering it without retrying the disk).
  TexturePtr Get(const std::string& path);
  /// Like Get, but null when the file is missing or does not decode (the caller has its own
  /// fallback).
  TexturePtr Find(const std::string& path);
  /// A texture of PNG or JPEG bytes named `name`, loaded at `scale` (a bundle passes ScaleFor of
  /// the asset's path): the live texture of identical content at that scale when there is one
  /// (a prefetch of it still decoding is waited for; those of other pictures are not), else
  /// decoded now; null when the bytes do not decode (logged).
  TexturePtr FromBytes(std::span<const uint8_t> bytes, const std::string& name, float scale = 1);
  /// Queues `path` for decoding on a worker thread (two at a time) for a later Get or Find
  /// (which waits for its worker if it has not ended). Nothing for a path that is held,
  /// already on its way or not on disk.
  void Prefetch(const std::string& path);
  /// Makes textures of the prefetches whose sizes are known (kept until the next
  /// ReleaseUnused), puts up the bands decoded since, and starts queued ones; whatever drives
  /// the fetches calls it, once a frame or more. Every call of a frame spends one upload budget
  /// (see UploadBudget): steps go, oldest picture first, while they fit, and the rest waits for
  /// the next frames. A picture of more than kUploadBandBytes goes up in steps: its texture is
  /// made (a step costing its whole storage), then its rows go up as the worker decodes them,
  /// about kUploadBandBytes a step, each costing its bytes, and it is served once every row is
  /// in; a smaller one is made and filled in one step (twice its bytes). A step whose band is
  /// still decoding waits for a later call. A Get or Find of a picture not served yet takes it
  /// at once (waiting for the rest of its bands), spending the frame's budget too. A run that
  /// waits for its workers (headless) waits for the decode of the next picture and of the bands
  /// it has budget for, so the same pictures go up on the same frames in every run.
  void AdoptPrefetched();
  /// Another upload budget a frame, in bytes of texture storage (0: one step a frame).
  void SetUploadBudget(std::size_t bytes) { budget_.SetPerFrame(bytes); }
  static constexpr std::size_t kUploadBandBytes = std::size_t{4} << 20;
  /// Takes decodes started before the cache existed, as prefetches; those of files the cache
  /// holds or is decoding already, and those decoded at another scale than ScaleFor gives
  /// their path now, are let go. The ones taken are kept over the next ReleaseUnused.
  void Take(EarlyPictures&& early);
  /// Keeps `path` (its texture, or its prefetch still on its way) over the next ReleaseUnused
  /// even when nothing else holds it then, as a taken early picture is: a scene's pictures
  /// fetched before it is built, for parts it shows in its first frames. Nothing for a path
  /// not on disk.
  void KeepOverNextRelease(const std::string& path);
  /// Prefetches queued, still decoding or still uploading.
  std::size_t prefetching() const { return queued_.size() + prefetch_.size() + uploads_.size(); }
  /// Big pictures going up in bands, not served yet.
  std::size_t uploading() const { return uploads_.size(); }
  /// Pictures under `folder` (a relative path's first part, "chars/", or a whole one) load at
  /// `scale` of their size (clamped to 0.05..1; 1 loads them whole). Applies to what is loaded
  /// from then on.
  void DrawAtScale(const std::string& folder, float scale) { scales_.Set(folder, scale); }
  /// Pictures under `folder` named for `use` ("chars/mossy.png#dressing", see UseName) load at
  /// `scale`; names of other uses and without one keep the folder's own.
  void DrawAtScale(const std::string& folder, float scale, const std::string& use) { scales_.Set(folder, scale, use); }
  /// The scale the picture named `name` loads at (its use's, else the longest folder named that
  /// holds it; 1 when none).
  float ScaleFor(const std::string& name) const { return scales_.For(name); }
  /// Puts a texture made at run time under a name, replacing what was there.
  void Put(const std::string& name, TexturePtr texture);
  bool Contains(const std::string& path) const { return entries_.count(path) != 0; }
  /// The texture held under the name `name` was asked for by, or null; never decodes.
  TexturePtr Held(const std::string& name) const {
    const auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : it->second;
  }
  /// Where the picture named `name` (a path, with a use or not) resolves to on disk; empty
  /// when nowhere.
  std::filesystem::path Resolve(const std::string& name) const;
  /// The same under the given roots: an absolute path as it is, a relative one under the first
  /// root that has it.
  static std::filesystem::path ResolveIn(const std::vector<std::filesystem::path>& roots, const std::string& path);

  /// Lets the pixels of `texture` go while its holders keep it (a character swapped off the
  /// stage): it fetches them back, decoded from its file as the first time, when it is next
  /// drawn, or from a Prefetch of its name started before then. False (nothing done) for a
  /// texture not decoded from a file by this cache, or evicted already.
  bool Evict(const TexturePtr& texture);
  /// Starts decoding an evicted texture's pixels on a worker (like Prefetch, taken by
  /// AdoptPrefetched), so its next draw finds them; false when it is not evicted.
  bool FetchBackAhead(const TexturePtr& texture);

  /// Drops textures nobody else holds, and prefetches decoded and not asked for (early
  /// pictures taken since the last release aside); returns how many names let go.
  std::size_t ReleaseUnused();
  void Clear();
  /// Names held (a texture shared by several names counts for each).
  std::size_t size() const { return entries_.size(); }
  /// Distinct textures held by names with their pixels (placeholders and evicted ones left out).
  std::size_t liveTextures() const;
  /// Pictures decoded so far (files and bytes), for tests and benches.
  std::size_t decodeCount() const { return decodes_; }

  /// $TEMPO_CLASH_ASSETS (when set), the generated assets folder, the source assets folder.
  static std::vector<std::filesystem::path> DefaultAssetRoots();

  using ContentKey = std::pair<std::size_t, uint64_t>;  // byte count, hash of the bytes
  struct Decoded {  // a prefetch's result
    ContentKey key{};  // of the bytes and the scale they load at
    std::optional<Image> image;
    TextureCoverage coverage;  // of the whole picture, scanned on the worker too
    int width = 0, height = 0;  // of the whole picture (`image` is smaller when scaled)
  };
  /// Decodes `bytes` (named `name` in a failure's log line) scaled by `scale` (at most 1),
  /// keeping only `crop` of it when there is one (clamped to the picture; the texture stands
  /// for the crop's size, see PictureCrop).
  static Decoded Decode(std::span<const uint8_t> bytes, const std::string& name, float scale,
                        const std::optional<PictureCrop>& crop = std::nullopt);
  /// Reads and decodes `file` on a worker thread of its own, scaled by `scale` (and cropped);
  /// the worker touches no cache.
  static std::future<Decoded> DecodeLater(const std::filesystem::path& file, float scale = 1,
                                          std::optional<PictureCrop> crop = std::nullopt);

 private:
  /// The key of `file` loaded at `scale` (its path, marked with the scale when below 1), and
  /// the file of a key.
  static std::string FileKey(const std::filesystem::path& file, float scale,
                             const std::optional<PictureCrop>& crop = std::nullopt);
  static std::filesystem::path FileOfKey(const std::string& key);
  friend class EarlyPictures;
  /// Of `bytes` loaded at `scale`.
  static ContentKey KeyOf(std::span<const uint8_t> bytes, float scale = 1,
                          const std::optional<PictureCrop>& crop = std::nullopt);
  TexturePtr Shared(std::span<const uint8_t> bytes, const std::string& name, const std::string& file,
                    float scale = 1, const std::optional<PictureCrop>& crop = std::nullopt);
  /// A texture of a decoded picture standing for its whole size (null when there is no
  /// picture or the device refuses).
  TexturePtr MakeTexture(Decoded& decoded, const std::string& name);
  TexturePtr Adopt(Decoded decoded, const std::string& file);
  /// Waits for the prefetches of pictures of `content` loaded at `scale` and adopts them:
  /// waiting for such a decode costs less than decoding the same picture again. Prefetches of
  /// other pictures are left to AdoptPrefetched.
  void AdoptPrefetchesOf(const ContentKey& content, float scale);
  struct Fetching;
  /// Whether prefetch `fetch` under file key `key` decodes a picture of `content` at `scale`.
  bool Decodes(const std::string& key, const Fetching& fetch, const ContentKey& content, float scale) const;

  /// A prefetch under way: an early picture decoded whole, or a file's bands coming from the
  /// worker that decodes it. Dropped (or overwritten), it tells its worker to stop and waits
  /// for it.
  struct Fetching {
    std::future<Decoded> whole;
    std::shared_ptr<PictureStream> stream;
    std::future<void> worker;
    Fetching() = default;
    Fetching(Fetching&&) noexcept = default;
    Fetching& operator=(Fetching&& other) noexcept;
    ~Fetching();
    /// Decoded (whole), or its sizes known (bands).
    bool ready() const;
    void Wait() const;
  };
  /// Starts decoding `file` in bands on a worker of its own.
  static Fetching StreamLater(const std::filesystem::path& file, float scale, std::optional<PictureCrop> crop);
  /// Decodes `bytes` here, band by band straight into a new texture; null when they are no
  /// picture or the device refuses.
  TexturePtr DecodeNow(std::span<const uint8_t> bytes, const std::string& name, float scale,
                       const std::optional<PictureCrop>& crop);
  /// The texture of prefetch `fetch` of file key `key` at once (waiting for its worker); null
  /// when it does not decode (noted broken).
  TexturePtr TakeNow(const std::string& key, Fetching fetch);
  /// Takes a prefetch in bands whose sizes are known: the texture of the same content when one
  /// is held (the decode stopped), else an upload queued (finished at once when `now`, its
  /// texture returned then).
  TexturePtr StartStream(const std::string& key, Fetching fetch, bool now);
  /// Takes the prefetch `fetch` of file key `key` in its turn: its upload queued for the
  /// budgeted steps (or shared, or noted broken).
  void TakeInTurn(const std::string& key, Fetching fetch);

  /// A picture waiting for its upload or going up in steps (decoded whole, or coming in bands
  /// from its worker); its texture (null until made) is served once every row is in.
  struct BandedUpload {
    std::string file;
    ContentKey key{};
    std::optional<Decoded> decoded;  // decoded whole; else `fetch` brings the bands
    Fetching fetch;
    TexturePtr texture;
    int row = 0;
    /// More than a band's bytes (making its texture is then a step of its own).
    bool big() const;
  };
  /// The frame uploads count in (the engine's frame count, else one a call of AdoptPrefetched).
  uint64_t Frame() const;
  /// Whether an upload goes up in steps of its own texture (one coming in bands, or a big
  /// picture decoded whole not shared with a texture held, nor one whose pixels come back to a
  /// held texture), and what its next step writes.
  bool Banded(const BandedUpload& up) const;
  std::size_t NextStepBytes(const BandedUpload& up) const;
  /// The next step of the oldest upload when it fits the frame's budget (with `wait`, waiting
  /// for the bands it puts up); false when it waits for a later call.
  bool UploadStep(bool wait);
  /// The next step of the oldest upload, which goes up in steps: making its texture (a step of
  /// its own for a big picture unless `whole`), then a step's rows (those decoded by now, or
  /// waited for with `wait`; all of them with `whole`); finishes it when every row is in and
  /// returns its texture then (null before, or when the texture cannot be made or the rest of
  /// the picture does not decode: the upload is dropped).
  TexturePtr UploadBand(bool whole, bool wait);
  /// Finishes the upload of `file`, or of a picture of content `key`, at once (if one is under
  /// way); its texture or null.
  TexturePtr FinishUpload(const std::string& file);
  TexturePtr FinishUpload(const ContentKey& key);
  TexturePtr FinishUpload(std::vector<BandedUpload>::iterator upload);
  bool Uploading(const std::string& file) const;
  std::vector<BandedUpload> uploads_;  // oldest first

  RenderDevice& device_;
  std::vector<std::filesystem::path> roots_;
  std::map<std::string, TexturePtr> entries_;                  // by the name asked for
  std::map<std::string, std::weak_ptr<Texture>> byFile_;       // by resolved file
  std::map<ContentKey, std::weak_ptr<Texture>> byContent_;     // by the file's bytes
  static constexpr std::size_t kPrefetchWorkers = 2;  // bounds the decoded pixels in flight
  void StartQueued();
  struct QueuedFile {
    std::filesystem::path file;
    float scale = 1;
    std::optional<PictureCrop> crop;
  };
  std::vector<QueuedFile> queued_;                                // prefetches not started yet
  std::map<std::string, QueuedFile> sources_;  // by file key: the file, scale and crop it decodes from
  void NoteSource(const std::string& key, const std::filesystem::path& file, float scale,
                  const std::optional<PictureCrop>& crop);
  /// The held texture of file key `key` when its pixels are let go (Evict), else null.
  TexturePtr EvictedAt(const std::string& key) const;
  bool IsQueued(const std::string& key) const;                 // by resolved file
  std::map<std::string, Fetching> prefetch_;                  // started, by resolved file
  FolderScales scales_;  // DrawAtScale
  UploadBudget budget_;
  uint64_t calls_ = 0;  // of AdoptPrefetched: the frames of a cache used without an engine
  std::set<std::string> missing_;
  std::set<std::string> broken_;  // resolved files whose decode failed: not tried again
  std::set<std::string> early_;   // file keys of pictures kept over one release (early, prefetched for a scene)
  std::size_t decodes_ = 0;
};

/// Pictures decoding on workers (one each) before any texture cache exists, for one to Take.
/// Dropped untaken, it waits for its workers.
class EarlyPictures {
 public:
  EarlyPictures() = default;
  /// Starts each of `paths` that resolves under `roots` (empty: the default asset roots), at
  /// the scale `scales` gives it.
  explicit EarlyPictures(const std::vector<std::string>& paths, std::vector<std::filesystem::path> roots = {},
                         const FolderScales& scales = {});
  /// Decodes started and not taken yet.
  std::size_t size() const { return started_.size(); }

 private:
  friend class TextureCache;
  struct Started {
    std::string path;  // as asked for
    float scale = 1;
    std::future<TextureCache::Decoded> decoded;
  };
  std::map<std::string, Started> started_;  // by resolved file
};

}  // namespace engine
