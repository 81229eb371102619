/*
 * Draws each table's answer into an SVG held in memory and pairs it with its path. The cell size
 * comes from the worksheet layout; DrawTable does the figure.
 */
#include "AnswerPictures.h"

#include <cairo-svg.h>

#include "Drawing.h"
#include "Surface.h"
#include "lesson/document/WorksheetLayout.h"

namespace lesson::pdf {

std::string AnswerPicturePath(const std::string& folder, const TableOutcome& table) {
    return folder + "/tamatsuki-" + std::to_string(table.width) + "x" +
           std::to_string(table.height) + ".svg";
}

// Each at the size of its squares on the worksheets.
std::optional<std::vector<AnswerPicture>> AnswerPictures(const std::string& folder,
                                                         const std::vector<TableOutcome>& tables,
                                                         Language language) {
    using pages::kMm;
    const std::vector<pages::PlacedTable> places = pages::LayOutWorksheets(tables, language);
    std::vector<AnswerPicture> pictures;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const TableOutcome& t = tables[i];
        // Place i is taken to belong to table i, so the layout must keep the tables' order.
        const double cell = places[i].cell, margin = 12 * kMm, label = 12 * kMm;
        AnswerPicture& picture =
            pictures.emplace_back(AnswerPicture{AnswerPicturePath(folder, t), {}});
        // cairo writes into picture.svg through this pointer. The surface must be finished before
        // the next emplace_back, which may move the pictures.
        cairo_surface_t* surface = cairo_svg_surface_create_for_stream(
            AppendToString, &picture.svg, t.width * cell + 2 * margin,
            t.height * cell + 2 * margin + label);
        cairo_t* cr = cairo_create(surface);
        // A white ground, since an SVG surface starts out transparent.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        DrawText(cr, SizeName(t.width, t.height), margin, margin / 2, 12, Align::Left, 0, true);
        DrawTable(cr, t, margin, margin + label, cell, Picture::Answer);
        cairo_destroy(cr);
        // One failure gives up the whole set, including the pictures already drawn.
        if (!Finish(surface)) return std::nullopt;
    }
    return pictures;
}

}  // namespace lesson::pdf
