#include "publish/CopyBatch.h"

#include "core/TextView.h"
#include "core/FolderStamps.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace {

// Most pictures fit in one read.
constexpr std::size_t kBufferSize = 1 << 20;
// Opening, creating and closing files wait on one system service in turn:
// measured under Wine, two threads halve a publication, more gain little.
constexpr std::size_t kMaxThreads = 4;
// Fewer copies than this per thread do not repay starting it.
constexpr std::size_t kCopiesPerThread = 16;

std::size_t ThreadsFor(std::size_t copies) {
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    return std::clamp<std::size_t>(copies / kCopiesPerThread, 1, std::min(cores, kMaxThreads));
}

}  // namespace

void CCopyBatch::Add(const CString& source, const CString& target) {
    const NoCaseKey key(ViewOf(target));
    if (auto* known = m_byTarget.Find(key)) {
        m_copies[known->value].sources.push_back(source);
        return;
    }
    Copy& copy = m_copies.emplace_back(Copy{target, {source}, std::nullopt});
    m_byTarget.Add(NoCaseKey(ViewOf(copy.target)), m_copies.size() - 1);
}

void CCopyBatch::Run() {
    CFolderStamps stamps;
    for (Copy& copy : m_copies) {
        if (const FileStamp* stamp = stamps.Find(ViewOf(copy.target)))
            copy.before = *stamp;
    }
    CopyAll();
    m_copies.clear();
    m_byTarget = CNoCaseTable<std::size_t>();
}

void CCopyBatch::CopyOne(const Copy& copy, std::vector<BYTE>& buffer) {
    for (auto source = copy.sources.rbegin(); source != copy.sources.rend(); ++source) {
        FileStamp stamp;
        if (copy.before && ReadFileStamp(*source, stamp) && stamp == *copy.before)
            return;
        if (CopyWholeFile(*source, copy.target, buffer))
            return;
    }
}

void CCopyBatch::CopyAll() {
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stopped{false};
    std::mutex errorLock;
    std::exception_ptr error;
    const auto work = [&]() noexcept {
        try {
            std::vector<BYTE> buffer(kBufferSize);
            for (std::size_t i; !stopped && (i = next++) < m_copies.size();)
                CopyOne(m_copies[i], buffer);
        } catch (...) {
            const std::lock_guard lock(errorLock);
            if (!error)
                error = std::current_exception();
            stopped = true;
        }
    };
    {
        std::vector<std::jthread> helpers;
        try {
            for (std::size_t i = 1; i < ThreadsFor(m_copies.size()); ++i)
                helpers.emplace_back(work);
        } catch (...) {
            // With fewer helpers, or none, the copies still get done.
        }
        work();
    }
    if (error)
        std::rethrow_exception(error);
}
