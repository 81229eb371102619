// A sentence of the words tables takes its values where its language puts
// them: in turn for {}, by number for {0} to {9}.
#include <gtest/gtest.h>

#include <string>

#include "words/Sentence.h"

namespace {

TEST(Sentence, EachValueStandsWhereTheSentencePutsIt) {
    struct Case {
        words::Sentence<2> sentence;
        std::string formatted;
    };
    const Case cases[] = {
        {"{} を書き込めません: {}。", "a.pdf を書き込めません: full。"},
        {"cannot write {0}: {1}.", "cannot write a.pdf: full."},
        {"{1}: não foi possível gravar {0}.", "full: não foi possível gravar a.pdf."},
        {"{0} ({1}), {0}", "a.pdf (full), a.pdf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(words::Format(c.sentence, "a.pdf", "full"), c.formatted) << c.sentence.c_str();
}

}  // namespace
