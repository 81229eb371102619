/*
 * Supplies the English help and error texts of the command line as one compile-time constant,
 * which MessagesIn returns by reference when the language is English. Each literal passes through
 * Sentence's consteval constructor, so an empty text, a stray brace or a wrong number of
 * placeholders stops the build. Format puts the values in later, in the order the placeholders
 * stand, since none here is numbered. Write errors come in two layers: a cause, either a fixed
 * text or other filled with the system's words and number, becomes the last value of cannotWrite
 * or cannotWriteOutput.
 */
#include "words/Tables.h"

namespace words::en {

// A constexpr object has internal linkage by default; the extern declaration in Tables.h, seen
// first, is what lets other files link to this one. The help takes eight values from top to
// bottom: four for the range of tables, two for the sides of --size, the program's largest side,
// and the most tables. Its raw string ends at the first closing parenthesis followed by a quote.
// Its pattern, for 6 x 4: g = 2, a = 3, b = 2, so 3 bounces, the top wall and 12 squares. Causes
// have no capital or full stop because they land mid-sentence: "cannot write a.pdf: permission
// denied."
constexpr Messages kMessages{
    .help = R"(usage: tamatsuki-table [--lang ja|en] [--csv] [--size WxH ...]
                       [--pdf FILE] [--pupil-pdf FILE] [--svg DIR]

Steps the ball by the billiard simulation's own rules on every table from
{} x {} to {} x {} squares and prints, for each: the greatest common divisor and
least common multiple of its sides, the corner the ball reaches, its bounces
(off each wall) and the squares its path crosses.

  --size WxH       the bounce points of that table, in squares from the
                   bottom-left corner, across then up (sides {} to {}; beyond {}
                   the program cannot show a table, and the same rules give it).
                   With --pdf or --pupil-pdf it picks the tables on the
                   worksheets; give it once a table, for up to {} tables.
  --pdf FILE       the teacher's pack on A4: the plan of three lessons and their
                   boards, the preparation and the board map, the pupils'
                   pages, the answers, the answer map, the results, the pattern
                   and why it holds, and a page for going further.
  --pupil-pdf FILE the pupils' pages alone: the three lessons' worksheets, the
                   record and the pages to think on. No answers.
  --svg DIR        each table's answer picture as an SVG file, for slides,
                   into a folder that must exist.
  --csv            for spreadsheets, with these columns:
                     width, height  the table's squares across and up
                     steps          the program's moves of 3 units
                     corner         the corner reached (top right, top left,
                                    bottom right)
                     top, right, bottom, left  bounces off each wall
                     beeps          beeps while the ball moves (two at the
                                    right wall; not the two at the corner)
                     squares        the squares the path crosses
                     gcd, lcm       greatest common divisor, least common
                                    multiple of the sides
                     bounces        the bounces, corners not counted
  --lang ja        Japanese, the default.
  --help           this text, and nothing else is done.

--pdf, --pupil-pdf and --svg are given once each, each naming a file of its
own; --csv goes with none of them.

The pattern: let g be the greatest common divisor of the width W and the
height H, a = W/g and b = H/g. The ball bounces a + b - 2 times and stops on
the top wall when a is odd, on the right wall when b is odd. Its path crosses
lcm(W, H) squares. A square table goes straight to its top right corner.
)",
    .unknownArgument = "unknown argument '{}'; see --help.",
    .missingValue = "{} needs a value; see --help.",
    .emptyPath = "the file name after {} is empty.",
    .flagTwice = "{} is given twice; give it once.",
    .sameFile = "{} and {} name the same file, {}; give each its own.",
    .csvWithFiles = "--csv prints the table alone; it cannot go with --pdf, --pupil-pdf or --svg.",
    .badLanguage = "--lang takes ja or en.",
    .cannotWrite = "cannot write {}: {}.",
    .cannotWriteOutput = "cannot write the output: {}.",
    .fontMissing =
        "the font of the lesson pack, IPAex Gothic (IPAexGothic), is missing: install Debian's "
        "fonts-ipaexfont-gothic package (apt-get install fonts-ipaexfont-gothic).",
    .badSourceDate =
        "SOURCE_DATE_EPOCH must be seconds since 1 January 1970, in digits alone, up to the end of "
        "9999.",
    .causes =
        {
            .noSpace = "no space is left on the device",
            .quotaUsed = "the disk quota is used up",
            .permission = "permission denied",
            .isFolder = "it is a folder",
            .noFolder = "no such folder",
            .notFolder = "a part of the path is not a folder",
            .nameTooLong = "the file name is too long",
            .tooLarge = "the file would be too large",
            .readOnly = "the file system is read-only",
            .tooManyLinks = "too many symbolic links",
            .tooManyOpen = "too many files are open",
            .inUse = "another program is using it",
            .diskFailed = "the disk could not be read or written",
            .otherDisk = "it lies on another disk",
            .badName = "no file can have that name",
            .readerGone = "the program reading the output has ended",
            .linkLeadsNowhere = "the link leads to no file",
            .outputClosed = "the output is closed",
            .noMemory = "there is not enough memory",
            .other = "the system says \"{}\" (error {})",
        },
};

}  // namespace words::en
