// Where things stand on an A4 page of the packs, and the type sizes; all
// lengths in points. The pages' breaks are made from them too.
#pragma once

namespace lesson {

inline constexpr double kPointsPerMillimetre = 72.0 / 25.4;

namespace pages {

inline constexpr double kPageWidth = 595.28, kPageHeight = 841.89;
inline constexpr double kMm = kPointsPerMillimetre;
inline constexpr double kMargin = 15 * kMm;
inline constexpr double kContentTop = 22 * kMm;                   // below the teacher's band
inline constexpr double kContentBottom = kPageHeight - 22 * kMm;  // above the page number
inline constexpr double kBodyTop = kContentTop + 25 * kMm;        // below a heading of two lines
inline constexpr double kTermsHeight = 80 * kMm;  // the words of the lesson, on the first worksheet

// Type sizes, in points: what pupils read, their column heads and headings;
// the teacher's pages.
inline constexpr double kBodySize = 12;
inline constexpr double kHeadSize = 10.5;
inline constexpr double kTitleSize = 17;
inline constexpr double kTeacherSize = 10.5;

// The record's rows and the results' rows, below their column heads.
inline constexpr double kRecordRow = 11 * kMm;
inline constexpr double kRecordTop = kBodyTop + 9 * kMm;
inline constexpr double kResultRow = 5 * kMm;
inline constexpr double kResultsTop = kBodyTop + 12 * kMm;  // below heads of up to three lines
inline constexpr int RecordRowsPerPage() {
    return static_cast<int>((kContentBottom - kRecordTop) / kRecordRow);
}
inline constexpr int ResultRowsPerPage() {
    return static_cast<int>((kContentBottom - kResultsTop) / kResultRow);
}

}  // namespace pages
}  // namespace lesson
