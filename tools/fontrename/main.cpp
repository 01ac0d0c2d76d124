// fontrename: writes a copy of a TrueType or OpenType font whose family answers
// to another name, so that the app's copy of a font never stands in for (or is
// stood in for by) a system font of the same name.
//   fontrename <font> <family> <output>

#include "theme/fontfamilyname.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: fontrename <font> <family> <output>\n");
        return 2;
    }
    QFile in(args.at(1));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "fontrename: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    const QByteArray renamed = FontFamilyName::renamed(in.readAll(), args.at(2));
    if (renamed.isEmpty()) {
        std::fprintf(stderr, "fontrename: %s is no font whose family can be renamed\n", qPrintable(args.at(1)));
        return 1;
    }
    QSaveFile out(args.at(3));
    if (!out.open(QIODevice::WriteOnly) || out.write(renamed) != renamed.size() || !out.commit()) {
        std::fprintf(stderr, "fontrename: cannot write %s\n", qPrintable(args.at(3)));
        return 1;
    }
    return 0;
}
