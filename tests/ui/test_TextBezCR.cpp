// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Ovladace.h"
#include "app/TextBezCR.h"
#include "fixtures/Psani.h"
#include "platform/qt/Text.h"

#include <QInputMethodEvent>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <functional>

namespace {

void Obarvi(QTextEdit* box, int od, int pocet) {
    QTextCursor kurzor(box->document());
    kurzor.setPosition(od);
    kurzor.setPosition(od + pocet, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setForeground(QColor(255, 0, 0));
    kurzor.mergeCharFormat(format);
}

} // namespace

// The kept text follows every kind of change of the box, and only a change of
// the characters counts as one: colouring them does not.
TEST(TextBezCR, FollowsTheBoxThroughEveryKindOfChange) {
    QWidget okno;
    auto* box = new TRichEdit(&okno);
    okno.show();
    CTextBezCR text(box->document());
    struct Krok {
        const char* co;
        std::function<void()> zmena;
        const char* ocekavane; // Windows-1250
        bool zmeneno;
    } kroky[] = {
        {"typed", [&] { Napis(box, Text("ab")); }, "ab", true},
        {"Enter and a Czech letter", [&] { Napis(box, Text("\nč")); }, "ab\nč", true},
        {"a character coloured", [&] { Obarvi(box, 1, 1); }, "ab\nč", false},
        {"the whole text coloured", [&] { Obarvi(box, 0, 4); }, "ab\nč", false},
        {"a non-breaking space and one the course lacks",
         [&] { Napis(box, QString(QChar(0xA0)) + QChar(0x2190)); }, "ab\nč\xA0\x7F", true},
        {"an input method's commit",
         [&] {
             QInputMethodEvent udalost(QString(), {});
             udalost.setCommitString(Text("ž"));
             QCoreApplication::sendEvent(box, &udalost);
         },
         "ab\nč\xA0\x7Fž", true},
        {"written in the middle",
         [&] {
             QTextCursor kurzor(box->document());
             kurzor.insertText(QStringLiteral("x"));
         },
         "xab\nč\xA0\x7Fž", true},
        {"the last character removed",
         [&] {
             QTextCursor kurzor(box->document());
             kurzor.movePosition(QTextCursor::End);
             kurzor.deletePreviousChar();
         },
         "xab\nč\xA0\x7F", true},
        {"replaced by a text with CR LF and a lone CR",
         [&] { box->setPlainText(Text("a\r\nb\rc")); }, "a\nb\nc", true},
        // Setting a text empties the box first, so even the same text is a change.
        {"set to the same text", [&] { box->setPlainText(Text("a\r\nb\rc")); }, "a\nb\nc", true},
        {"emptied", [&] { box->clear(); }, "", true},
        {"emptied again", [&] { box->clear(); }, "", false},
        {"typed after emptying", [&] { Napis(box, QStringLiteral("q")); }, "q", true},
    };
    for (const Krok& k : kroky) {
        SCOPED_TRACE(k.co);
        const auto pred = text.Verze();
        k.zmena();
        EXPECT_EQ(text.Obsah(), k.ocekavane);
        EXPECT_EQ(text.Verze() != pred, k.zmeneno);
    }
}

// Made for a box that already holds text, it starts from that text.
TEST(TextBezCR, StartsFromTheBoxAsItIs) {
    TRichEdit box(nullptr);
    box.setPlainText(Text("ťuk\r\nžal"));
    CTextBezCR text(box.document());
    EXPECT_EQ(text.Obsah(), "ťuk\nžal");
}
