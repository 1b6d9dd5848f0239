/*
 * Keeps one texture per picture source, made at the finest tier and strictest wrap asked for so
 * far. Get and UploadAhead both ask NeedsUpload what to do and go through Upload, while a picture
 * that is merely wanted sharper takes the way through SharpenLater and FinishSharpening. Replaced
 * and evicted textures wait in a list that BeginFrame empties, so BeginFrame must run before the
 * frame's first Get. Entries and the backend are used without a lock; helper threads only decode.
 */
#include "Engine/Rendering/TextureCache.h"

#include "Engine/Async/Threads.h"
#include "Engine/Core/Log.h"

#include <algorithm>
#include <exception>
#include <fmt/format.h>
#include <functional>
#include <malloc.h>
#include <stdexcept>
#include <thread>

namespace Brindle {

// Background work shares this pointer and may finish later; finding null, it drops its picture.
TextureCache::~TextureCache() {
    *_self = nullptr;
}

void TextureCache::BeginFrame() {
    for (auto& [source, entry] : _entries) {
        if (entry.Source.expired()) {
            // Must come before the erasing below, which would lose the texture's id and leave its
            // bytes in the total.
            Retire(entry);
        }
    }
    std::erase_if(_entries, [](const auto& item) { return item.second.Source.expired(); });
    // Runs once the dead entries are gone, so that their bytes do not push out living pictures,
    // and before the loop below, which then destroys what it retires.
    KeepToBudget();
    for (const TextureId texture : _retired) {
        _backend.DestroyTexture(texture);
    }
    _retired.clear();
    // Decoded pictures and the textures they replace are freed amid what is still in use, and the allocator keeps
    // such pages: a runner with new words on its rings held 40 MiB more than it used. Now and then they go back.
    if (_bytesFreedSinceTrim >= BytesFreedBeforeTrim) {
        malloc_trim(0);
        _bytesFreedSinceTrim = 0;
    }
    ++_frame;
}

void TextureCache::UploadAhead(std::span<const Request> requests) {
    // More threads mostly wait for each other on the bundles' files, and each holds a decoded picture.
    constexpr size_t MostThreads = 4;

    struct Job {
        std::shared_ptr<const PictureSource> Source;
        PictureTier Tier;
        TextureWrap Wrap;
        Picture Decoded;
        std::exception_ptr Failure;
    };
    std::vector<Job> jobs;
    for (const auto& [source, tier, wrap] : requests) {
        const auto found = source ? _entries.find(source.get()) : _entries.end();
        const bool isNew = found == _entries.end();
        // Stands in for a new picture's entry, so that nothing is put into the map before there is
        // an upload. NeedsUpload returns before reading it.
        Entry unused;
        PictureTier finest = tier;
        TextureWrap strictest = wrap;
        // NeedsUpload also raises `finest` and `strictest` to what the entry already has. Pictures
        // that are merely wanted sharper are left to Get, which hands them to a worker.
        if (!source || !NeedsUpload(isNew ? unused : found->second, isNew, *source, finest, strictest) ||
            (!isNew && WantsOnlySharper(found->second, *source, finest, strictest))) {
            continue;
        }
        // Several batches may draw one picture; it is uploaded once, as fine as the finest asks.
        const auto same = std::ranges::find(jobs, source, &Job::Source);
        if (same == jobs.end()) {
            jobs.push_back({source, finest, strictest, Picture(0, 0), nullptr});
        } else {
            // A smaller tier is finer and a larger wrap is stricter, so one upload serves both
            // requests.
            same->Tier = std::min(same->Tier, finest);
            same->Wrap = std::max(same->Wrap, strictest);
        }
    }
    // A single picture gains nothing from threads; Get decodes it when it is drawn.
    if (jobs.size() < 2) {
        return;
    }

    // The hardware count may be reported as 0, which would leave the loop below without a step.
    const size_t threadCount = std::min<size_t>(MostThreads, std::max(1u, std::thread::hardware_concurrency()));
    for (size_t first = 0; first < jobs.size(); first += threadCount) {
        // With four threads, ten jobs run as 4, 4 and 2, so at most four decoded pictures are held
        // at once.
        const std::span<Job> batch = std::span(jobs).subspan(first, std::min(threadCount, jobs.size() - first));
        {
            // Leaving this scope joins the helpers, so each result is complete before the uploads
            // read it.
            std::vector<std::jthread> helpers;
            for (Job& job : batch.subspan(1)) {
                helpers.emplace_back([&job] {
                    try {
                        job.Decoded = job.Source->Decode(job.Tier);
                    } catch (...) {
                        // An exception that left the thread would end the program, so it is
                        // carried to Upload, which deals with it on the calling thread.
                        job.Failure = std::current_exception();
                    }
                });
            }
            try {
                batch[0].Decoded = batch[0].Source->Decode(batch[0].Tier);
            } catch (...) {
                batch[0].Failure = std::current_exception();
            }
        }
        for (Job& job : batch) {
            Entry& entry = _entries[job.Source.get()];
            Upload(entry, job.Source, job.Tier, job.Wrap, [&job] {
                if (job.Failure) {
                    std::rethrow_exception(job.Failure);
                }
                return std::move(job.Decoded);
            });
            entry.LastFrame = _frame;
        }
    }
}

// Returns what there is to show now: a new or changed picture is decoded on the spot, one merely
// wanted sharper stays coarse for the moment. Unlike in UploadAhead, `source` must not be null.
TextureCache::Texture TextureCache::Get(const std::shared_ptr<const PictureSource>& source, PictureTier tier,
                                        TextureWrap wrap) {
    const auto [item, isNew] = _entries.try_emplace(source.get());
    Entry& entry = item->second;
    if (NeedsUpload(entry, isNew, *source, tier, wrap)) {
        if (!isNew && WantsOnlySharper(entry, *source, tier, wrap)) {
            SharpenLater(entry, source, tier);
        } else {
            Upload(entry, source, tier, wrap, [&] { return source->Decode(tier); });
        }
    }
    entry.LastFrame = _frame;
    return entry.Uploaded;
}

bool TextureCache::WantsOnlySharper(const Entry& entry, const PictureSource& source, PictureTier tier,
                                    TextureWrap wrap) {
    // Expects the tier and wrap as NeedsUpload left them. Without a texture there is nothing to
    // show meanwhile, and after a new revision the old one would be wrong, so both cases upload at
    // once.
    return entry.Uploaded.Id != TextureId::None && entry.Revision == source.Revision() && wrap == entry.Wrap &&
           tier < entry.Tier;
}

void TextureCache::SharpenLater(Entry& entry, const std::shared_ptr<const PictureSource>& source, PictureTier tier) {
    // One decode at a time for each entry. If a still finer tier is asked for meanwhile, a Get
    // after this one has finished queues it.
    if (entry.IsSharpening) {
        return;
    }
    entry.IsSharpening = true;
    // Shared by both steps below: the first fills it, the second uploads from it.
    auto decoded = std::make_shared<Picture>(0, 0);
    Detail::QueueBackgroundWork(
        [source, tier, decoded] { *decoded = source->Decode(tier); },
        [self = _self, weakSource = std::weak_ptr(source), tier, decoded](const std::exception_ptr& failure) {
            TextureCache* cache = *self;
            if (const std::shared_ptr<const PictureSource> source = weakSource.lock(); cache && source) {
                cache->FinishSharpening(source, tier, *decoded, failure);
            }
        });
}

void TextureCache::FinishSharpening(const std::shared_ptr<const PictureSource>& source, PictureTier tier,
                                    Picture& decoded, const std::exception_ptr& failure) {
    const auto found = _entries.find(source.get());
    // The entry may have been evicted for the budget while the worker was decoding.
    if (found == _entries.end()) {
        return;
    }
    Entry& entry = found->second;
    // Cleared whatever the outcome, or the entry could not be sharpened again.
    entry.IsSharpening = false;
    // Changed pixels were uploaded at once, and finer ones may have come since.
    if (entry.Revision == source->Revision() && tier < entry.Tier) {
        // Takes the entry's present wrap, which may have become Repeat since the work was queued.
        Upload(entry, source, tier, entry.Wrap, [&] {
            if (failure) {
                std::rethrow_exception(failure);
            }
            return std::move(decoded);
        });
    }
}

// Raises the request to what the entry already has, so that a new upload never makes a texture
// coarser or loses its repeating. A coarser or clamped request for an unchanged picture therefore
// needs no upload.
bool TextureCache::NeedsUpload(Entry& entry, bool isNew, const PictureSource& source, PictureTier& tier,
                               TextureWrap& wrap) const {
    if (isNew) {
        return true;
    }
    const bool mustRepeat = wrap == TextureWrap::Repeat && entry.Wrap == TextureWrap::Clamp;
    tier = std::min(tier, entry.Tier);
    wrap = std::max(wrap, entry.Wrap);
    return tier < entry.Tier || entry.Revision != source.Revision() || mustRepeat;
}

void TextureCache::Upload(Entry& entry, const std::shared_ptr<const PictureSource>& source, PictureTier tier,
                          TextureWrap wrap, const std::function<Picture()>& decode) {
    entry.Upload = ++_uploadCount;
    // Takes the old texture's bytes off the total before the new size overwrites them.
    Retire(entry);
    // Set before decoding, so that a damaged picture counts as handled and is not decoded again
    // each frame, but only for a new revision, a finer tier or repeating.
    entry.Source = source;
    entry.Tier = tier;
    entry.Wrap = wrap;
    entry.Revision = source->Revision();
    try {
        const Picture picture = decode();
        entry.Uploaded = {_backend.CreateTexture(picture.Width, picture.Height, picture.Pixels, wrap), picture.Width};
        entry.SizeInBytes = picture.Pixels.size();
        _sizeInBytes += entry.SizeInBytes;
        // The decoded copy is freed at the end of this block. The same number of bytes counts once
        // more when the texture is retired.
        _bytesFreedSinceTrim += picture.Pixels.size();
    } catch (const std::runtime_error& error) {
        Log::Error(fmt::format("A picture cannot be drawn: {}", error.what()));
    }
}

uint64_t TextureCache::LatestUploadOf(const PictureSource& source) const {
    const auto found = _entries.find(&source);
    return found == _entries.end() ? 0 : found->second.Upload;
}

// Queues the texture for destruction but leaves the entry in the map. The id and size are cleared,
// so retiring an entry twice queues and subtracts nothing more.
void TextureCache::Retire(Entry& entry) {
    if (entry.Uploaded.Id != TextureId::None) {
        _retired.push_back(entry.Uploaded.Id);
    }
    entry.Uploaded = {};
    _bytesFreedSinceTrim += entry.SizeInBytes;
    _sizeInBytes -= std::exchange(entry.SizeInBytes, 0);
}

void TextureCache::KeepToBudget() {
    // The frames of an animation and things that blink are spared, or they would be decoded over and over.
    constexpr uint64_t SparedFrames = 120;

    while (_sizeInBytes > BudgetInBytes) {
        // The total is the sum of the entries' sizes, so above the budget there is at least one
        // entry to find.
        const auto oldest =
            std::ranges::min_element(_entries, {}, [](const auto& item) { return item.second.LastFrame; });
        // If even the oldest was drawn lately, so were all others, and the cache stays over its
        // budget. At frame 500 an entry last drawn in 380 goes, and one from 381 stays.
        if (oldest->second.LastFrame + SparedFrames > _frame) {
            return;
        }
        Retire(oldest->second);
        _entries.erase(oldest);
    }
}

} // namespace Brindle
