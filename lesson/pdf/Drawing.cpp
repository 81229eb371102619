#include "Drawing.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "lesson/document/Clauses.h"
#include "text/Script.h"

namespace lesson {
namespace {

void SetColour(cairo_t* cr, const Rgb& c) {
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

// What pango is given: the text without its phrase marks, and the byte
// ranges inside which no line may break. Invisible joiners would do the same
// on paper, but cairo tags each as a span of its own, and a screen reader
// following the structure then reads one character of each line.
struct Unbreakable {
    std::string text;
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    std::vector<std::size_t> marks;  // where a phrase ends: a break meant

    void Hold(std::size_t start, std::size_t end) {
        if (end > start) ranges.emplace_back(start, end);
    }
};

// In a text of another language, a Japanese name stays whole on its line,
// and so does a size: 3 × 2.
Unbreakable JapaneseWordsJoined(const std::string& text) {
    Unbreakable out{text, {}, {}};
    const std::string times = " \u00D7 ";
    for (std::size_t at = text.find(times); at != std::string::npos;
         at = text.find(times, at + times.size())) {
        const std::size_t after = at + times.size();
        out.Hold(at,
                 after < text.size() ? after + text::CharacterLengthAt(text, after) : text.size());
    }
    for (std::size_t i = 0; i < text.size();) {
        std::size_t end = i;
        while (end < text.size() && text::IsJapanese(text::CodePointOrNone(text, end)))
            end += text::CharacterLengthAt(text, end);
        out.Hold(i, end);
        i = end == i ? i + text::CharacterLengthAt(text, i) : end;
    }
    return out;
}

// A text whose phrases are marked with '|' may break between them and nowhere
// else. A phrase longer than a line (of `longest` characters) is left to
// pango's own breaking, which keeps 。 and 、 off a line's start, so that
// nothing runs past its width. Texts without marks are left as they are.
Unbreakable Phrased(const std::string& text, std::size_t longest) {
    if (text.find('|') == std::string::npos) return JapaneseWordsJoined(text);
    Unbreakable out;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('|', start);
        if (end == std::string::npos) end = text.size();
        std::size_t characters = 0;
        for (std::size_t i = start; i < end; i += text::CharacterLengthAt(text, i)) ++characters;
        const std::size_t placed = out.text.size();
        out.text.append(text, start, end - start);
        if (characters <= longest) {
            out.Hold(placed, out.text.size());
        } else {
            // Too long for a line, it breaks where pango lets it, but not
            // inside a run of katakana (ペー／ジ), of hiragana (か／いて) or of
            // letters ((tamatsuki.html／) を) that fits a line.
            const auto kindAt = [&](std::size_t at) {
                const char32_t c = text::CodePointOrNone(out.text, at);
                return text::IsKatakana(c)     ? 1
                       : text::IsHiragana(c)   ? 2
                       : (c > ' ' && c < 0x80) ? 3
                                               : 0;
            };
            for (std::size_t i = placed; i < out.text.size();) {
                const int kind = kindAt(i);
                std::size_t word = i + text::CharacterLengthAt(out.text, i), run = 1;
                for (; kind != 0 && word < out.text.size() && kindAt(word) == kind; ++run)
                    word += text::CharacterLengthAt(out.text, word);
                if (kind == 3 || (kind != 0 && run <= longest)) out.Hold(i, word);
                i = word;
            }
        }
        if (end == text.size()) break;
        out.marks.push_back(out.text.size());
        start = end + 1;
    }
    return out;
}

// A no-break space becomes a plain one held to its neighbours. The font
// draws both with one glyph, which cairo can map to only one of them: the
// other would be tagged a span of its own, where screen readers stop.
Unbreakable PlainSpaces(Unbreakable unbreakable) {
    const std::string noBreak = "\u00A0";
    std::string& text = unbreakable.text;
    for (std::size_t at = text.find(noBreak); at != std::string::npos;
         at = text.find(noBreak, at)) {
        text.replace(at, noBreak.size(), " ");
        for (auto& [start, end] : unbreakable.ranges) {
            if (start > at) start -= 1;
            if (end > at) end -= 1;
        }
        bool marked = false;
        for (std::size_t& mark : unbreakable.marks) {
            if (mark > at) mark -= 1;
            marked = marked || mark == at + 1;
        }
        const std::size_t before = at > 0 ? text::CharacterStart(text, at - 1) : 0;
        // A phrase may end in the space: the line may still break after it.
        const std::size_t after = marked || at + 1 == text.size()
                                      ? at + 1
                                      : at + 1 + text::CharacterLengthAt(text, at + 1);
        unbreakable.Hold(before, after);
        at += 1;
    }
    return unbreakable;
}

void SetText(PangoLayout* layout, const Unbreakable& given) {
    const Unbreakable unbreakable = PlainSpaces(given);
    pango_layout_set_text(layout, unbreakable.text.c_str(), -1);
    PangoAttrList* attributes = pango_layout_get_attributes(layout);
    PangoAttrList* held = attributes ? pango_attr_list_copy(attributes) : pango_attr_list_new();
    for (const auto& [start, end] : unbreakable.ranges) {
        PangoAttribute* attribute = pango_attr_allow_breaks_new(FALSE);
        attribute->start_index = static_cast<guint>(start);
        attribute->end_index = static_cast<guint>(end);
        pango_attr_list_insert(held, attribute);
    }
    pango_layout_set_attributes(layout, held);
    pango_attr_list_unref(held);
}

PangoLayout* LayoutIn(cairo_t* cr, double size, bool bold) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string(kFontFamily);
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    if (bold) pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    return layout;
}

// Each line is shown as a text of its own, keeping the space it broke at.
// Shown by the wrapped layout, that space would be an empty glyph, which
// cairo tags as an empty span: a screen reader following the structure
// stops there, and the words after the first line are never read.
void ShowLines(cairo_t* cr, PangoLayout* layout, double size, bool bold, double left, double top) {
    const char* text = pango_layout_get_text(layout);
    PangoLayoutIter* lines = pango_layout_get_iter(layout);
    do {
        const PangoLayoutLine* line = pango_layout_iter_get_line_readonly(lines);
        std::string words(text + line->start_index, static_cast<std::size_t>(line->length));
        while (!words.empty() && (words.back() == '\n' || words.back() == '\r')) words.pop_back();
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(lines, nullptr, &logical);
        const int baseline = pango_layout_iter_get_baseline(lines);
        PangoLayout* shown = LayoutIn(cr, size, bold);
        pango_layout_set_text(shown, words.c_str(), -1);
        cairo_move_to(
            cr, left + static_cast<double>(logical.x) / PANGO_SCALE,
            top + static_cast<double>(baseline - pango_layout_get_baseline(shown)) / PANGO_SCALE);
        pango_cairo_show_layout(cr, shown);
        g_object_unref(shown);
    } while (pango_layout_iter_next_line(lines));
    pango_layout_iter_free(lines);
}

}  // namespace

double TextWidth(cairo_t* cr, const std::string& text, double size) {
    PangoLayout* layout = LayoutIn(cr, size, false);
    pango_layout_set_text(layout, text.c_str(), -1);
    int w = 0, h = 0;
    pango_layout_get_size(layout, &w, &h);
    g_object_unref(layout);
    return static_cast<double>(w) / PANGO_SCALE;
}

double DrawText(cairo_t* cr, const std::string& text, double x, double y, double size, Align align,
                double width, bool bold, const char* tag) {
    PangoLayout* layout = LayoutIn(cr, size, bold);
    const std::string marked = width > 0 ? document::Clauses(text) : text;
    if (width > 0) {
        pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
        // English breaks at its spaces alone, never inside a word, hyphened or not.
        const bool phrased = marked.find('|') != std::string::npos;
        pango_layout_set_wrap(layout, phrased ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
        PangoAttrList* attributes = pango_attr_list_new();
        pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
        pango_layout_set_attributes(layout, attributes);
        pango_attr_list_unref(attributes);
        pango_layout_set_line_spacing(layout, 1.5f);
        pango_layout_set_alignment(layout, align == Align::Centre  ? PANGO_ALIGN_CENTER
                                           : align == Align::Right ? PANGO_ALIGN_RIGHT
                                                                   : PANGO_ALIGN_LEFT);
    }
    // A line holds about as many Japanese characters as its width has ems.
    const auto longest = static_cast<std::size_t>(width > 0 ? width / size : 0);
    SetText(layout, Phrased(marked, longest));
    int w = 0, h = 0;
    pango_layout_get_size(layout, &w, &h);
    double left = x;
    if (width <= 0 && align == Align::Centre) left -= w / 2.0 / PANGO_SCALE;
    if (width <= 0 && align == Align::Right) left -= static_cast<double>(w) / PANGO_SCALE;
    cairo_tag_begin(cr, tag, "");
    ShowLines(cr, layout, size, bold, left, y);
    cairo_tag_end(cr, tag);
    cairo_new_path(cr);  // or the next arc would start with a line from here
    g_object_unref(layout);
    return static_cast<double>(h) / PANGO_SCALE;
}

void DrawCornerMark(cairo_t* cr, Corner corner, double cx, double cy, double size) {
    cairo_save(cr);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, MarkLine(size));
    const double r = size / 2;
    switch (corner) {
        case Corner::TopRight:
            cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
            break;
        case Corner::TopLeft:
            cairo_move_to(cr, cx, cy - r);
            cairo_line_to(cr, cx + r * kTriangleHalf, cy + r * kTriangleBase);
            cairo_line_to(cr, cx - r * kTriangleHalf, cy + r * kTriangleBase);
            cairo_close_path(cr);
            break;
        case Corner::BottomLeft:
            cairo_rectangle(cr, cx - r * kSquareHalf, cy - r * kSquareHalf, 2 * r * kSquareHalf,
                            2 * r * kSquareHalf);
            break;
        default: {
            const double arm = r * kCrossArm;
            cairo_move_to(cr, cx - arm, cy - arm);
            cairo_line_to(cr, cx + arm, cy + arm);
            cairo_move_to(cr, cx + arm, cy - arm);
            cairo_line_to(cr, cx - arm, cy + arm);
            break;
        }
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void FillCornerPattern(cairo_t* cr, Corner corner, double x, double y, double width,
                       double height) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, width, height);
    cairo_clip(cr);
    SetColour(cr, kPatternInk);
    if (corner == Corner::TopLeft) {
        cairo_set_line_width(cr, kHatchLine);
        for (double d = -height; d < width; d += kHatchPitch) {
            cairo_move_to(cr, x + d, y + height);
            cairo_line_to(cr, x + d + height, y);
        }
        cairo_stroke(cr);
    } else if (corner == Corner::BottomRight) {
        for (double dy = kDotPitch / 2; dy < height; dy += kDotPitch)
            for (double dx = kDotPitch / 2 + std::fmod(dy, 2 * kDotPitch) / 2; dx < width;
                 dx += kDotPitch) {
                cairo_arc(cr, x + dx, y + dy, kDotRadius, 0, 2 * M_PI);
                cairo_fill(cr);
            }
    }
    cairo_restore(cr);
}

void DrawTable(cairo_t* cr, const TableOutcome& t, double left, double top, double cell,
               Picture picture) {
    const double width = t.width * cell, height = t.height * cell;
    const TableInk ink = TableInkFor(cell);
    auto at = [&](const Point& p) {
        return std::pair{left + p.x * cell, top + height - p.y * cell};
    };
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The squares, then the table's edge over them.
    SetColour(cr, kGridLine);
    cairo_set_line_width(cr, kGridWidth);
    for (int i = 1; i < t.width; ++i) {
        cairo_move_to(cr, left + i * cell, top);
        cairo_line_to(cr, left + i * cell, top + height);
    }
    for (int j = 1; j < t.height; ++j) {
        cairo_move_to(cr, left, top + j * cell);
        cairo_line_to(cr, left + width, top + j * cell);
    }
    cairo_stroke(cr);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, kTableEdge);
    cairo_rectangle(cr, left, top, width, height);
    cairo_stroke(cr);

    // The start corner and an arrow along the first direction: over the path,
    // which runs along it.
    auto startArrow = [&] {
        SetColour(cr, kInk);
        const auto [sx, sy] = at({0, 0});
        cairo_arc(cr, sx, sy, ink.start, 0, 2 * M_PI);
        cairo_fill(cr);
        const auto [reach, head] = StartArrow(cell);
        const double ex = sx + reach / std::sqrt(2.0), ey = sy - reach / std::sqrt(2.0);
        cairo_set_line_width(cr, kArrowLine);
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, ex, ey);
        cairo_stroke(cr);
        cairo_move_to(cr, ex, ey);
        cairo_line_to(cr, ex - head, ey);
        cairo_line_to(cr, ex, ey + head);
        cairo_close_path(cr);
        cairo_fill(cr);
    };
    if (picture == Picture::Blank) {
        startArrow();
        cairo_restore(cr);
        return;
    }

    // The path through the bounce points to the corner.
    SetColour(cr, kPathColour);
    cairo_set_line_width(cr, ink.path);
    for (std::size_t k = 0; k < t.turns.size(); ++k) {
        const auto [x, y] = at(t.turns[k]);
        if (k == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_stroke(cr);
    for (std::size_t k = 0; k < t.bounces.size(); ++k) {
        const auto [x, y] = at(t.bounces[k].at);
        SetColour(cr, kPathColour);
        cairo_arc(cr, x, y, ink.mark, 0, 2 * M_PI);
        cairo_fill(cr);
        // The number outside the table, beside its wall.
        const Wall wall = t.bounces[k].wall;
        const double size = ink.number, gap = ink.gap;
        const double nx = wall == Wall::Left ? x - gap : wall == Wall::Right ? x + gap : x;
        const double ny = wall == Wall::Top      ? y - gap - size * 1.2
                          : wall == Wall::Bottom ? y + gap
                                                 : y - size * 0.6;
        const Align align = wall == Wall::Left    ? Align::Right
                            : wall == Wall::Right ? Align::Left
                                                  : Align::Centre;
        SetColour(cr, kInk);
        DrawText(cr, std::to_string(k + 1), nx, ny, size, align);
    }
    startArrow();
    // The corner reached: a ring around a disk, darker than the path in grey.
    const auto [cx, cy] = at(t.turns.back());
    SetColour(cr, kCornerColour);
    cairo_set_line_width(cr, kRingLine);
    cairo_arc(cr, cx, cy, ink.ring, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, ink.disk, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Line(cairo_t* cr, double x1, double y1, double x2, double y2, double width) {
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_stroke(cr);
}

void Box(cairo_t* cr, double x, double y, double width, double height, double line) {
    cairo_set_line_width(cr, line);
    cairo_rectangle(cr, x, y, width, height);
    cairo_stroke(cr);
}

}  // namespace lesson
