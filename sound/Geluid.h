#pragma once

#include <QByteArray>
#include <QString>

// A clip is the complete image of a WAV file, byte for byte as it lies on disk; empty when there
// is no clip.
using Clip = QByteArray;

// Reads <programmaMap>/Geluid/<naam> into memory in pieces of 1024 bytes. On any failure it gives
// an empty clip and names the file on standard error; it never creates a file or folder.
Clip LaadGeluid(const QString& programmaMap, const QString& naam);

// True when the bytes start like a RIFF file of form type WAVE.
bool IsWav(const Clip& clip);
