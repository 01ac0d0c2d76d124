// Folding texts for case-insensitive search: ASCII lower-cased directly, any
// other text by Unicode's case folding, and both ways agree wherever they meet.

#include "utils/foldcase.h"

#include <QTest>

class TestFoldCase : public QObject {
    Q_OBJECT

private slots:
    void folds_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("ASCII") << "Smoky Chicken & RICE, 2 Ways!"
                               << "smoky chicken & rice, 2 ways!";
        QTest::newRow("ASCII without capitals") << "oat milk"
                                                << "oat milk";
        QTest::newRow("letters next to the capitals") << "@AZ[`az{"
                                                      << "@az[`az{";
        QTest::newRow("accents") << "Crème Brûlée"
                                 << "crème brûlée";
        QTest::newRow("umlaut in capitals") << "ÄPFEL"
                                            << "äpfel";
        QTest::newRow("ASCII capitals beside other letters") << "Jalapeño POPPERS"
                                                             << "jalapeño poppers";
        // Case folding, not lower case: both sigmas fold alike, so either finds the other.
        QTest::newRow("final sigma") << "ΟΔΟΣ οδος"
                                     << "οδοσ οδοσ";
        // The dotted capital I has no one-character folding: it stays, and is found as typed.
        QTest::newRow("dotted capital I") << "İZMİR"
                                          << "İzmİr";
        QTest::newRow("outside the basic plane")
            << QString::fromUtf8("\xF0\x90\x90\x80") << QString::fromUtf8("\xF0\x90\x90\xA8");
    }
    void folds() {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(foldCase(text), folded);
        QCOMPARE(foldCase(folded), folded);
    }

    // Every ASCII character folds as Unicode's case folding folds it.
    void asciiAgreesWithUnicode() {
        QString all;
        for (char16_t c = 1; c < 0x80; ++c)
            all.append(QChar(c));
        QCOMPARE(foldCase(all), all.toCaseFolded());
        // The same text with one character beyond ASCII takes the other way.
        QCOMPARE(foldCase(all + QChar(0xC9)), (all + QChar(0xC9)).toCaseFolded());
    }
};

QTEST_APPLESS_MAIN(TestFoldCase)
#include "tst_foldcase.moc"
