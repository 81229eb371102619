/*
 * Cuts UTF-8 text into characters, scores each gap between two neighbours from up to three
 * characters on either side, and returns the byte offset after each gap that scores above zero.
 * The score tables are built once, on the first call of TheModel, and only read after that.
 * PhraseStarts begins each gap at the model's base and adds what Score finds for the features that
 * fit inside the text.
 */
#include "Phrases.h"

#include <array>
#include <string>
#include <unordered_map>

#include "Clauses.h"
#include "text/Utf8.h"

namespace lesson::document {
namespace {

// BudouX's features: single characters (UW1–UW6), pairs (BW1–BW3) and
// triples (TW1–TW4) around the gap, each with its score.
enum Feature { UW1, UW2, UW3, UW4, UW5, UW6, BW1, BW2, BW3, TW1, TW2, TW3, TW4, kFeatures };

struct Entry {
    const char* feature;
    const char* key;
    int score;
};
constexpr Entry kModel[] = {
#include "PhraseModel.inc"
};

struct Model {
    std::array<std::unordered_map<std::string, int>, kFeatures> scores;
    double base = 0;  // a gap's score before its features: half the sum of all, negated

    Model() {
        // Must stand in the order of Feature, since f indexes both these names and the score
        // tables.
        constexpr std::string_view kNames[kFeatures] = {"UW1", "UW2", "UW3", "UW4", "UW5",
                                                        "UW6", "BW1", "BW2", "BW3", "TW1",
                                                        "TW2", "TW3", "TW4"};
        long sum = 0;
        for (const Entry& e : kModel)
            for (int f = 0; f < kFeatures; ++f)
                if (kNames[f] == e.feature) {
                    scores[static_cast<std::size_t>(f)].emplace(e.key, e.score);
                    sum += e.score;
                }
        // A gap passes when its features make up more than half of the sum: with a sum of 1000 the
        // base is -500, so features worth 600 leave 100 and start a phrase.
        base = -0.5 * static_cast<double>(sum);
    }
    int Score(Feature f, const std::string& key) const {
        const auto& table = scores[static_cast<std::size_t>(f)];
        const auto found = table.find(key);
        return found == table.end() ? 0 : found->second;
    }
};

const Model& TheModel() {
    static const Model model;
    return model;
}

}  // namespace

std::vector<std::size_t> PhraseStarts(std::string_view text) {
    const Model& m = TheModel();
    std::vector<std::string> c;  // the characters
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = text::CharacterLengthAt(text, i);
        at.push_back(i);
        c.emplace_back(text.substr(i, length));
        i += length;
    }
    std::vector<std::size_t> starts;
    const std::size_t n = c.size();
    // Gap i lies just before c[i], so offset 0 is not reported and text of fewer than two
    // characters gives an empty list. The guards below keep the indexes inside c: with six
    // characters, gap 3 reads all of them and gap 1 only c[0] to c[3].
    for (std::size_t i = 1; i < n; ++i) {
        double score = m.base;
        if (i > 2) {
            score += m.Score(UW1, c[i - 3]);
            score += m.Score(TW1, c[i - 3] + c[i - 2] + c[i - 1]);
        }
        if (i > 1) {
            score += m.Score(UW2, c[i - 2]);
            score += m.Score(BW1, c[i - 2] + c[i - 1]);
            score += m.Score(TW2, c[i - 2] + c[i - 1] + c[i]);
        }
        score += m.Score(UW3, c[i - 1]);
        score += m.Score(UW4, c[i]);
        score += m.Score(BW2, c[i - 1] + c[i]);
        if (i + 1 < n) {
            score += m.Score(UW5, c[i + 1]);
            score += m.Score(BW3, c[i] + c[i + 1]);
            score += m.Score(TW3, c[i - 1] + c[i] + c[i + 1]);
        }
        if (i + 2 < n) {
            score += m.Score(UW6, c[i + 2]);
            score += m.Score(TW4, c[i] + c[i + 1] + c[i + 2]);
        }
        if (score > 0) starts.push_back(at[i]);
    }
    return starts;
}

}  // namespace lesson::document
