#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class DossierProgramme;

inline constexpr int kNombreLibelles = 363;
// The language in force, in the program folder.
inline constexpr const char *kFichierLangue = "defaut.lng";
// One file per language offered by the language commands.
inline constexpr const char *kDossierLangues = "langues";
inline constexpr const char *kSeparateurLangue = ":#:";
// A language file holds a few hundred short lines; anything far larger is not one.
inline constexpr qint64 kTailleMaxLangue = 1 << 20;

// The interface texts of one language, indexed 0 to 362, and the caption arrays
// derived from them. Entries start empty; a load only overwrites the entries it
// gives, so a language missing an index keeps the text the entry had.
class TableLibelles {
public:
    // Empty outside 0..362.
    const QString &operator[](int index) const;
    void definir(int index, const QString &texte);

    // "defaut.lng" of the folder when it exists, else the built-in French texts.
    // False with a notice for the user when "defaut.lng" exists but cannot be
    // read or gives no text: the built-in texts are loaded instead.
    bool Charger(const DossierProgramme &dossier, QString *erreur = nullptr);
    // Reads a language file (Windows-1252, UTF-8, or UTF-16 with its mark) over the
    // table. False with the reason when the file cannot be read, is far larger than
    // a language file, or gives no valid line; the table is then left as it was.
    bool LireFichierLangue(const QString &chemin, QString *erreur = nullptr);
    // The lines of a language file: "index:#:text"; other lines are skipped. TABs are
    // dropped and the blanks after the separator, never the text's closing blanks.
    // A line "French text:#:text" gives one of the program's own texts (see Propre).
    // Returns how many lines gave a label.
    int LireLignesLangue(const QStringList &lignes);
    // The built-in French texts, outer and double blanks included. Entries without
    // a built-in text are left alone.
    void LibellesParDefaut();

    // A text of the program's own that no label holds (a tooltip, a name for screen
    // readers), as the language read gives it; the French text itself when it gives none.
    // Unlike the labels, these start again from French at each language read.
    QString Propre(QStringView francais) const;

    // Captions of the command families and of the repair page's check boxes.
    std::array<QString, 8> LibMenuPrincipal() const; // "A:0".."A:7"; entry 7 also "HELPTOPICS"
    std::array<QString, 5> LibCreations() const;     // "SM:0".."SM:4"
    std::array<QString, 2> LibEchanges() const;      // "PM:0", "PM:1"
    std::array<QString, 5> LibTris() const;          // "T:0".."T:4"
    std::array<QString, 7> LibListes() const;        // "S:0".."S:5"; the statistics page shows 1..6
    std::array<QString, 7> LibScanner() const;       // "C:0".."C:6"
    std::array<QString, 5> LibImpression() const;    // "I:0".."I:4"
    std::array<QString, 5> LibPrets() const;         // "P:0".."P:4"
    std::array<QString, 3> LibMoviecovers() const;   // "M:0".."M:2"
    std::array<QString, 18> LibRubriques() const;    // the repair page's check boxes, in table order

private:
    std::array<QString, kNombreLibelles> m_textes;
    QHash<QString, QString> m_propres; // French text -> the language's
};

namespace DeclarationLibelles {

// The texts in force for the whole program.
const TableLibelles &Libelles();

// Loads the texts in force from the program folder (see TableLibelles::Charger).
// The caller then asks the pages and the commands to take the new texts.
bool ChargerLibelles(const DossierProgramme &dossier, QString *erreur = nullptr);

// Gives every command of the bars whose caption comes from the texts its caption,
// through LibelleCommande(key, caption).
void TraduireCommandes(const TableLibelles &libelles,
                       const std::function<void(const QString &cle, const QString &legende)> &LibelleCommande);

// The language files of the folder "langues", as the captions of the language
// commands: names without ".lng", in proper case, in folder listing order.
QStringList NomsLangues(const DossierProgramme &dossier);
// Puts the language file named by a language command's caption in place of
// "defaut.lng" (replaced in one step). False with the reason on failure.
bool CopierLangue(const DossierProgramme &dossier, const QString &legende, QString *erreur = nullptr);
// "english" -> "English", "LA FRANCE" -> "La France".
QString EnCasePropre(const QString &texte);

// One of the program's own texts in the language in force (TableLibelles::Propre).
QString TextePropre(QStringView francais);

// Every "%1" of a text replaced by the value; the value itself is not scanned.
QString RemplacerValeur(const QString &texte, const QString &valeur);
// A caption with its access-key markers as it reads: "&Quitter" -> "Quitter",
// "N&&B" -> "N&B". For widgets that show text as it stands (labels, status bar).
QString TexteAffiche(const QString &legende);
// Every "&" removed: the tooltip of a command made from its caption.
QString SansEsperluettes(const QString &texte);
// A text meant literally, made safe for a widget that reads access keys
// (buttons, check boxes, menus): "Noir & Blanc" -> "Noir && Blanc".
QString EsperluettesLitterales(const QString &texte);

} // namespace DeclarationLibelles

// The texts in force, for the pages that read many of them.
inline const TableLibelles &Lib() { return DeclarationLibelles::Libelles(); }
// One text in force, and the same as it reads on screen (access-key markers removed).
inline QString Texte(int libelle) { return Lib()[libelle]; }
inline QString Affiche(int libelle) { return DeclarationLibelles::TexteAffiche(Lib()[libelle]); }
