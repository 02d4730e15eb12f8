#pragma once

// Test doubles and small fixtures shared by the test programs.

#include "sound/ClipSpeler.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <vector>

// Records every clip it is asked to play, and can look around at the moment a clip "sounds".
class OpgenomenSpeler : public ClipSpeler {
public:
    void Speel(const Clip& clip) override
    {
        gespeeld.push_back(clip);
        if (bijSpelen)
            bijSpelen(clip);
    }
    void Voorbereiden() override { ++voorbereid; }
    std::vector<Clip> gespeeld;
    std::function<void(const Clip&)> bijSpelen;
    int voorbereid = 0;
};

// A canonical 16-bit mono PCM WAV image of the given length, silent.
inline Clip MaakWav(int milliseconden, int frequentie = 44100)
{
    const quint32 frames = quint32(qint64(frequentie) * milliseconden / 1000);
    const quint32 data = frames * 2;
    Clip wav;
    auto u32 = [&](quint32 v) { for (int i = 0; i < 4; ++i) wav.append(char((v >> (8 * i)) & 0xFF)); };
    auto u16 = [&](quint16 v) { wav.append(char(v & 0xFF)); wav.append(char(v >> 8)); };
    wav.append("RIFF"); u32(36 + data); wav.append("WAVE");
    wav.append("fmt "); u32(16); u16(1); u16(1); u32(quint32(frequentie)); u32(quint32(frequentie) * 2); u16(2); u16(16);
    wav.append("data"); u32(data);
    wav.append(QByteArray(int(data), '\0'));
    return wav;
}

inline void SchrijfBestand(const QString& pad, const QByteArray& inhoud)
{
    QDir().mkpath(QFileInfo(pad).absolutePath());
    QFile f(pad);
    if (f.open(QIODevice::WriteOnly))
        f.write(inhoud);
}

inline QByteArray LeesBestand(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Answers the next modal dialog once it is up: the handler gets the dialog and must close it.
inline void BeantwoordModaal(std::function<void(QDialog*)> antwoord, int wachtMs = 0)
{
    auto* t = new QTimer;
    t->setInterval(10);
    QObject::connect(t, &QTimer::timeout, [t, antwoord, wachtMs, gezien = qint64(-1)]() mutable {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible())
            return;
        if (wachtMs > 0) {
            wachtMs -= t->interval();
            return;
        }
        t->stop();
        t->deleteLater();
        antwoord(d);
    });
    t->start();
}
