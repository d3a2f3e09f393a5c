#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QStringView>

// The 8-bit text of sheets, lists, language files, exports and generated pages.

QString DepuisWindows1252(const QByteArray &octets);
// Characters that have no Windows-1252 byte become "?".
QByteArray VersWindows1252(QStringView texte);
// The same, appended to octets (one buffer for a whole file).
void AjouterWindows1252(QStringView texte, QByteArray &octets);

// A text for an HTML page in Windows-1252: & < > " ' as entities, so that a value never
// becomes markup, and every character without a Windows-1252 byte as a numeric reference.
QByteArray VersHtml1252(QStringView texte);
void AjouterHtml1252(QStringView texte, QByteArray &octets);
// Markup of a page (a template's own text): kept as it is, only the characters without a
// Windows-1252 byte become numeric references.
void AjouterBalises1252(QStringView texte, QByteArray &octets);

// Decodes a text file's bytes: UTF-16 when it starts with a UTF-16 byte-order mark (as
// other editors save "Unicode" text), UTF-8 when it starts with a UTF-8 mark or is valid
// UTF-8 holding non-ASCII characters, Windows-1252 otherwise. utf8 tells whether a
// Unicode form was used.
QString DecoderTexte8Bits(const QByteArray &octets, bool *utf8 = nullptr);

// Splits at CR LF, LF or a lone CR. A final line ending adds no empty line. With a
// maximum, stops once it holds one line more than that.
QStringList DecouperLignes(const QString &texte, qsizetype lignesMax = -1);

struct LectureTexte {
    bool ok = false;
    QStringList lignes;
    QString erreur;         // what went wrong, for the user
    bool utf8 = false;      // the file was not in the expected 8-bit code
    bool tropGrand = false; // the file is larger than the reader accepts
    bool tropDeLignes = false;
};
// A file larger than tailleMax bytes, or of more than lignesMax lines (when given), is
// refused: no more of it is held than those bounds.
LectureTexte LireLignes8Bits(const QString &chemin, qint64 tailleMax = -1, qsizetype lignesMax = -1);

// Writes lines in Windows-1252, each ended by CR LF, replacing the file in one step.
bool EcrireLignes8Bits(const QString &chemin, const QStringList &lignes, QString *erreur = nullptr);

// The same for files too large to hold as a list of lines: lines go through a buffer
// into a QSaveFile, and the file is replaced only by terminer(). A failed write is kept
// and reported there; nothing is replaced when the writer is dropped unfinished.
class Ecrivain1252 {
public:
    explicit Ecrivain1252(const QString &chemin);
    Ecrivain1252(const Ecrivain1252 &) = delete;
    Ecrivain1252 &operator=(const Ecrivain1252 &) = delete;

    // False with the reason when the file cannot be made.
    bool ouvrir(QString *erreur = nullptr);
    void ligne(QStringView texte);
    // A line of an HTML page holding a text (see VersHtml1252).
    void ligneHtml(QStringView texte);
    // Bytes already in Windows-1252, line endings included.
    void octets(QByteArrayView octets);
    bool terminer(QString *erreur = nullptr);

private:
    void ecrireLigne(QStringView texte, void (*coder)(QStringView, QByteArray &));
    void vider();

    QSaveFile m_fichier;
    QByteArray m_tampon;
    bool m_ok = false;
};
