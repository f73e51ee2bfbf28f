#pragma once

#include <QByteArrayView>
#include <QString>

// Decodes a song file without a byte-order mark in the machine's 8-bit (ANSI) code page: the
// system's own on Windows; Windows-1252 elsewhere, where the system has no such code page.
// Never fails: every byte gives a character.
QString decodeAnsi(QByteArrayView bytes);
