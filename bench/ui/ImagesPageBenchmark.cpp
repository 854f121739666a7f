// Opens the gallery's property sheet on the Images page with 10,000
// pictures and presses OK, and does the same with an empty gallery in the
// same run. "Open" runs from the start of the sheet until its loop is idle
// (the page filled and painted: a thread timer's tick comes only after
// painting); "OK" from the button's click until the sheet has returned,
// with the pictures rebuilt from the rows. Prints the best of a few rounds
// and the ratio of the two galleries.
#include "ui/TiloraPage1.h"

#include <classlib/CPropertySheet.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int pictureCount = 10000;
constexpr int rounds = 3;

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct SheetTimes {
    double open = 1e300;
    double ok = 1e300;
};

// One run of the sheet, measured from inside its loop.
class TimedRun {
public:
    explicit TimedRun(int pictures) : expected(pictures) {
        CString entry;
        for (int i = 0; i < pictures; ++i) {
            entry.Format(L"C:\\Users\\Ann\\Pictures\\Coast 2024\\IMG_%06d.jpg|Evening at the bay %d|Waves||_blank", i,
                         i);
            page.images.Add(entry);
        }
    }

    SheetTimes Run() {
        CPropertySheet sheet(L"Tilora", nullptr, 0);
        sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
        sheet.AddPage(&page);
        running = this;
        runningSheet = &sheet;
        const UINT_PTR timer = ::SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &Tick);
        start = Clock::now();
        const INT_PTR result = sheet.DoModal();
        times.ok = MillisecondsSince(okStart);
        ::KillTimer(nullptr, timer);
        running = nullptr;
        if (result != IDOK || page.images.GetSize() != expected) {
            std::fprintf(stderr, "the sheet did not give back its %d pictures\n", expected);
            std::exit(1);
        }
        return times;
    }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD) {
        TimedRun* run = running;
        if (!run || run->okStart != Clock::time_point{})
            return;
        ::KillTimer(nullptr, timer);
        run->times.open = MillisecondsSince(run->start);
        run->okStart = Clock::now();
        ::SendMessageW(::GetDlgItem(run->runningSheet->m_hWnd, IDOK), BM_CLICK, 0, 0);
    }

    CTiloraPage1 page;
    int expected;
    Clock::time_point start;
    Clock::time_point okStart;
    SheetTimes times;
    CPropertySheet* runningSheet = nullptr;
    static inline TimedRun* running = nullptr;
};

SheetTimes Best(int pictures) {
    SheetTimes best;
    for (int i = 0; i < rounds; ++i) {
        TimedRun run(pictures);
        const SheetTimes times = run.Run();
        best.open = std::min(best.open, times.open);
        best.ok = std::min(best.ok, times.ok);
    }
    return best;
}

}  // namespace

int main() {
    const SheetTimes empty = Best(0);
    const SheetTimes full = Best(pictureCount);
    std::printf("Images page, %d pictures against none, best of %d rounds\n", pictureCount, rounds);
    std::printf("open the sheet  %8.2f ms   empty gallery %8.2f ms   ratio %6.2f\n", full.open, empty.open,
                full.open / empty.open);
    std::printf("press OK        %8.2f ms   empty gallery %8.2f ms   ratio %6.2f\n", full.ok, empty.ok,
                full.ok / empty.ok);
    return 0;
}
