#include "WorksheetLayout.h"

#include <algorithm>
#include <cmath>

namespace lesson::pages {
namespace {

constexpr double kSideRoom = 5 * kMm;  // bounce numbers beside the left and right walls

double BlockWidth(Language language) {
    return BlockFor(language).label + BlockFor(language).box;
}

// The largest whole millimetre, 10 at most and 5 at least, at which the
// table, its name and its questions fit the width and the height of a page.
double CellFor(const TableOutcome& t) {
    for (int mm = 10; mm > 5; --mm) {
        const double cell = mm * kMm;
        if (t.width * cell + 2 * kSideRoom <= kPageWidth - 2 * kMargin &&
            kLabelHeight + t.height * cell + kBelowTable + kBlockHeight <=
                kContentBottom - kBodyTop)
            return cell;
    }
    return 5 * kMm;
}

}  // namespace

// Rows of tables, left to right, on pages that share one square size each.
// Each table goes on the first page that can still take it, at that page's
// size or a smaller one down to 6 mm, so that a page is filled before the
// next is started; a table that fits no page so far starts a new one.
std::vector<PlacedTable> LayOutWorksheets(const std::vector<TableOutcome>& tables,
                                          Language language, Opening opening) {
    const double kBlockWidth = BlockWidth(language);
    constexpr double kGap = 5 * kMm;
    constexpr int kSmallestShared = 6;  // millimetres
    const double firstTop =
        opening == Opening::Terms ? kBodyTop + kTermsHeight + 5 * kMm : kBodyTop;
    // The page's tables at one square size, or nothing where they do not fit.
    auto place = [&](const std::vector<std::size_t>& members, int page, double cell) {
        std::vector<PlacedTable> out;
        double x = kMargin, y = page == 0 ? firstTop : kBodyTop, rowHeight = 0;
        for (std::size_t i : members) {
            const TableOutcome& t = tables[i];
            const double block =
                kBlockWidth + (OnTheProgram(t.width, t.height) ? 0 : kBeyondNoteWidth);
            const double width = 2 * kSideRoom + std::max(t.width * cell, block);
            const double height =
                kLabelHeight + t.height * cell + kBelowTable + kBlockHeight + kGap;
            if (x > kMargin && x + width > kPageWidth - kMargin + 0.01) {
                x = kMargin;
                y += rowHeight;
                rowHeight = 0;
            }
            if (y + height > kContentBottom + kGap) return std::vector<PlacedTable>{};
            out.push_back({page, x + kSideRoom, y + kLabelHeight, cell});
            x += width;
            rowHeight = std::max(rowHeight, height);
        }
        return out;
    };
    struct Page {
        std::vector<std::size_t> members;
        std::vector<PlacedTable> places;
    };
    std::vector<Page> pages;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const double own = CellFor(tables[i]);
        bool placed = false;
        for (std::size_t p = 0; p < pages.size() && !placed; ++p) {
            if (pages[p].members.empty()) continue;
            std::vector<std::size_t> members = pages[p].members;
            members.push_back(i);
            const double shared = std::min(own, pages[p].places.front().cell);
            const int largest = static_cast<int>(std::lround(shared / kMm));
            for (int mm = largest; mm >= std::min(kSmallestShared, largest) && !placed; --mm) {
                auto places = place(members, static_cast<int>(p), mm * kMm);
                if (places.empty()) continue;
                pages[p] = {members, places};
                placed = true;
            }
        }
        if (placed) continue;
        // A new page; below the words of the first one if the table fits there.
        const int number = static_cast<int>(pages.size());
        auto places = place({i}, number, own);
        // Under the words, smaller squares before a page of words alone.
        for (int mm = static_cast<int>(std::lround(own / kMm)) - 1;
             places.empty() && number == 0 && opening == Opening::Terms && mm >= kSmallestShared;
             --mm)
            places = place({i}, 0, mm * kMm);
        if (places.empty() && number == 0 && opening == Opening::Terms) {
            pages.push_back({});  // the words' page stays without tables
            places = place({i}, 1, own);
        }
        if (places.empty())
            places = {{static_cast<int>(pages.size()), kMargin + kSideRoom, kBodyTop + kLabelHeight,
                       own}};
        pages.push_back({{i}, places});
    }
    std::vector<PlacedTable> result(tables.size());
    for (const Page& page : pages)
        for (std::size_t k = 0; k < page.members.size(); ++k)
            result[page.members[k]] = page.places[k];
    return result;
}

}  // namespace lesson::pages
