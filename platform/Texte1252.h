#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

// The 8-bit text of sheets, lists, language files, exports and generated pages.

QString DepuisWindows1252(const QByteArray &octets);
// Characters that have no Windows-1252 byte become "?".
QByteArray VersWindows1252(const QString &texte);
// Appends text to a Windows-1252 HTML page: a character the code page lacks becomes a
// numeric reference ("&#12354;"). With echapper, "&", "<", ">", '"' and "'" become
// references too, so that a value reads as text, never as markup.
void AjouterHtml1252(QStringView texte, QByteArray &octets, bool echapper);

// Decodes a text file's bytes: UTF-16 when it starts with a UTF-16 byte-order mark (as
// other editors save "Unicode" text), UTF-8 when it starts with a UTF-8 mark or is valid
// UTF-8 holding non-ASCII characters, Windows-1252 otherwise. utf8 tells whether a
// Unicode form was used.
QString DecoderTexte8Bits(const QByteArray &octets, bool *utf8 = nullptr);

// Splits at CR LF, LF or a lone CR. A final line ending adds no empty line.
QStringList DecouperLignes(const QString &texte);

struct LectureTexte {
    bool ok = false;
    QStringList lignes;
    QString erreur;         // what went wrong, for the user
    bool utf8 = false;      // the file was not in the expected 8-bit code
    bool tropGrand = false; // the file is larger than the reader accepts
};
// A file larger than tailleMax bytes (when given) is not read at all.
LectureTexte LireLignes8Bits(const QString &chemin, qint64 tailleMax = -1);

// Writes lines in Windows-1252, each ended by CR LF, replacing the file in one step.
bool EcrireLignes8Bits(const QString &chemin, const QStringList &lignes, QString *erreur = nullptr);
