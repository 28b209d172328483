// Builds a rich-text (RTF) document from Markdown files: the user manual
// from its chapters, or a help file. Used by the build.
//   kezikonyv <out.rtf> <chapter.md>...
#include "platform/desktop/RtfIro.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: kezikonyv <out.rtf> <chapter.md>...\n");
        return 2;
    }
    QStringList reszek;
    for (int i = 2; i < argc; ++i) {
        QFile f(QString::fromLocal8Bit(argv[i]));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "kezikonyv: cannot read %s\n", argv[i]);
            return 1;
        }
        reszek.append(QString::fromUtf8(f.readAll()));
    }
    QSaveFile ki(QString::fromLocal8Bit(argv[1]));
    if (!ki.open(QIODevice::WriteOnly) || ki.write(desktop::markdownbolRtf(reszek.join(QStringLiteral("\n\n")))) < 0
        || !ki.commit()) {
        std::fprintf(stderr, "kezikonyv: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
