/*
 * Reads a sound clip whole into memory from the Geluid folder under the program folder, and tells
 * a WAV image apart by its header. Each failure gives an empty clip and a message on standard
 * error.
 */
#include "sound/Geluid.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>

Clip LaadGeluid(const QString& programmaMap, const QString& naam)
{
    const QString pad = programmaMap + "/Geluid/" + naam;
    auto mislukt = [&](const char* waarom) {
        std::fprintf(stderr, "zoemvanger: geluid %s %s; dat geluid blijft stil\n",
                     qPrintable(QFileInfo(pad).absoluteFilePath()), waarom);
        return Clip();
    };

    QFile f(pad);
    // A folder is caught before the open so that the message calls it a folder.
    if (QFileInfo(pad).isDir())
        return mislukt("is een map");
    // QIODevice::ReadOnly never creates the file.
    if (!f.open(QIODevice::ReadOnly))
        return mislukt("ontbreekt of is niet leesbaar");

    Clip clip;
    char stuk[1024];
    for (;;) {
        const qint64 n = f.read(stuk, sizeof stuk);
        // A read error drops the bytes gathered so far, so the caller never gets a partial clip.
        if (n < 0)
            return mislukt("kon niet gelezen worden");
        if (n == 0)
            break;
        clip.append(stuk, n);
    }
    return clip;
}

bool IsWav(const Clip& clip)
{
    // Bytes 8 to 11 hold the RIFF form type; the size check comes first so a short array never
    // matches.
    return clip.size() >= 12 && clip.startsWith("RIFF") && clip.mid(8, 4) == "WAVE";
}
