// A lesson pack as a document: its pages, each a heading and blocks (the
// words of the lesson, tables to draw with their question boxes, forms to
// fill in, the map, questions, the results, the plan's tables and board, paragraphs), chosen
// from the model and the words and worded whole. It knows no drawing library
// and no file: a renderer turns it into a PDF, or into any other form, as it
// is. Pages are decided here, so that every renderer has the same ones.
// Texts may hold '|' where a Japanese line may break, and nowhere else.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "WorksheetLayout.h"
#include "lesson/model/FigureNames.h"
#include "lesson/model/TableOutcome.h"

namespace lesson {

enum class Pack { Pupils, Teacher };

namespace document {

// The page's title, up to two lines of hint under it, and on the pupils'
// pages the line for the pupil's name (empty where there is none).
struct PageHeading {
    std::string title = {}, hint = {}, nameLine = {};
};

// The words of the lesson, once, with the worked example drawn beside them.
struct Terms {
    std::string heading = {};
    std::vector<std::string> lines = {};
    std::string exampleName = {};
    TableOutcome example = {};
    std::string notation = {};
    std::string exampleAlt = {};  // the example's picture in words
};

// A table to draw, blank or with its answers, and a box for each of its
// questions under it: the prediction on the pupils' pages, the answer on
// the teacher's; where the program cannot size the table, a note beside.
struct TableFigure {
    std::string name = {};
    TableOutcome table = {};
    pages::PlacedTable place = {};
    bool answers = false;
    std::string boxHead = {};
    std::array<std::string, 3> labels = {};
    std::array<std::string, 3> values = {};  // the answers; empty on the pupils' pages
    std::string beyondNote = {};             // where the program cannot size it
    std::string alt = {};                    // the picture in words: its size, or its path
};

// A form to fill in: its columns' heads and widths (millimetres, 180 in all),
// and its rows, each cell given or empty to fill in.
struct FormTable {
    std::vector<std::string> headings = {};
    std::vector<double> widths = {};
    std::vector<std::vector<std::string>> rows = {};
    double rowHeight = 11;  // millimetres
};

// The box at the end of a period's pages for what the pupil takes away.
struct Reflection {
    std::string heading = {}, prompt = {};
};

// Words to agree on, in a frame.
struct NoteBox {
    std::string heading = {};
    std::vector<std::string> lines = {};
};

// The corners of every table the program can size, on a map of its sides.
struct CornerMap {
    int sides = 0;
    int firstColumn = 1, lastColumn = 0;  // the widths shown: all, or half of a board map
    double cell = 13;                     // millimetres
    bool filled = false;
    std::vector<TableOutcome> tables = {};  // whose corners the filled map shows
    std::string acrossAxis = {}, upAxis = {};
    std::string legendHeading = {};
    std::array<std::pair<Corner, std::string>, 4> legend = {};
    std::string ruleHeading = {};  // over a box for the rule in words; empty on the filled map
    std::string alt = {};          // the map in words
};

// A question and the room left for its answer.
struct Question {
    enum class Room { Large, Small };
    std::string text = {};
    Room room = Room::Small;
};

// A question on tables the program cannot size, with a row for each.
struct TableQuestion {
    std::string text = {};
    std::array<std::string, 5> headings = {};
    std::vector<std::string> tables = {};
};

struct ResultsTable {
    std::array<std::string, 9> headings = {};
    std::vector<std::array<std::string, 9>> rows = {};
};

// A table of the plan: heads and widths (millimetres, 180 in all), rows of
// wrapped text; the first column bold.
struct PlanTable {
    std::vector<std::string> headings = {};
    std::vector<double> widths = {};
    std::vector<std::vector<std::string>> rows = {};
};

// The board as the teacher plans it: columns, each a heading and its lines.
struct BoardPlan {
    std::string title = {};
    std::vector<std::pair<std::string, std::vector<std::string>>> columns = {};
};

// Which group runs which tables: a label and the sizes, a line each.
struct GroupList {
    std::vector<std::pair<std::string, std::string>> groups = {};
};

struct Paragraph {
    enum class Kind { Heading, Aim, Body };
    enum class Gap { None, Small, Large };  // the room above it
    std::string text = {};
    Kind kind = Kind::Body;
    Gap gap = Gap::None;
};

using Block = std::variant<Terms, TableFigure, FormTable, Reflection, NoteBox, CornerMap, Question,
                           TableQuestion, ResultsTable, PlanTable, BoardPlan, GroupList, Paragraph>;

struct Page {
    PageHeading heading;
    std::vector<Block> blocks = {};
    std::string band = {};     // the teacher's band across the top; empty on the pupils' pages
    std::string section = {};  // the outline's entry where a section begins; else empty
    int period = 0;            // the lesson a pupils' page is for, from 1; 0 for the teacher's
};

struct Document {
    std::string title = {};
    Language language = Language::Japanese;
    std::string languageCode = {};  // as the document declares it: "ja"
    std::vector<Page> pages = {};
};

// The pupils' or the teacher's pack for the tables chosen; the teacher's
// results table holds every table and the chosen ones beyond it.
Document LessonPack(Pack pack, const std::vector<TableOutcome>& chosen,
                    const std::vector<TableOutcome>& everyTable, Language language);

}  // namespace document
}  // namespace lesson
