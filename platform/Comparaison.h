#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <vector>

// The program's one text comparison: letter case is ignored (accented capitals too),
// accents count ("COMÉDIE" = "Comédie" ≠ "Comedie"), and the order is French:
// letters first by their base letter, accents only break ties.
int ComparerTextes(QStringView a, QStringView b);
bool TextesEgaux(QStringView a, QStringView b);

// Same comparison on UTF-8 bytes, without building strings (SQLite calls it per row).
int ComparerTextesUtf8(const char *a, int longueurA, const char *b, int longueurB);

// A key equal for two texts exactly when ComparerTextes says they are equal.
QByteArray CleTexte(QStringView texte);

// A key whose byte order (memcmp, shorter first on a common prefix) is the order of
// ComparerTextes: big lists are sorted on it without comparing texts again and again.
QByteArray CleTri(QStringView texte);
// The same key appended to cle (one buffer for a whole list).
void AjouterCleTri(QStringView texte, QByteArray &cle);

// The order in which to show n texts, by ComparerTextes; equal texts keep their order.
// texte(i) gives text i. Keys are made once, so a list of 100,000 sorts in milliseconds.
std::vector<int> OrdreFrancais(int n, const std::function<QStringView(int)> &texte);
// Sorts the texts themselves by the same order.
void TrierTextes(QStringList &textes);

// Jet's LIKE: "*" any run, "?" one character, "#" one digit, "[abc]", "[a-z]", "[!abc]";
// case ignored as above; "%" and "_" are ordinary characters.
bool JetLike(QStringView valeur, QStringView motif);

// Name of the collation and of the LIKE replacement registered on every connection.
inline constexpr const char *kCollationFrancais = "FRANCAIS";
