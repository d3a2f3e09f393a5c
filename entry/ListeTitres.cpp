/*
 * Turns the service's text file of titles into a list without duplicates, each title marked with
 * whether its sheet is on disk. A line goes through CorrigerLigne, a trim, DeplacerArticle and
 * DecoderTitre, in that order, and CleTitre of the result decides whether it is new. TitreLocal
 * turns a title into a file name for both FichesPresentes and CheminFiche, so the two look for the
 * same sheet. LireListeTitres and ExaminerListeTitres read through LireFichierListe and thus apply
 * the same limits.
 */
#include "ListeTitres.h"

#include "DossierProgramme.h"
#include "JournalEntree.h"
#include "ServicesImport.h"
#include "TailleLisible.h"
#include "TexteExterieur.h"
#include "Vb.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {

struct Correction {
    const char16_t *lu;
    const char16_t *devient;
};
// Compared with the whole line as read, before any trimming: one more blank and the correction
// does not apply. "(L)" is no marker of kArticles, so DeplacerArticle would not move it by itself.
constexpr Correction kCorrections[] = {
    {u"HULK REVIENT", u"HULK REVIENT ! (1978)"},
    {u"I E LONG ISLAND EXPRESSWAY (L)", u"L I E LONG ISLAND EXPRESSWAY"},
    {u"DESTINATION : GRACELAND", u"DESTINATION _ GRACELAND"},
};

// The order counts: the first marker of this table found in the title wins, not the leftmost one
// in the title. The text between the parentheses is what goes to the front.
constexpr const char16_t *kArticles[] = {u"(LES)", u"(LE)", u"(LA)",  u"(L')",  u"(UNE)", u"(UN)",  u"(THE)",
                                         u"(AN)",  u"(EL)", u"(C7A)", u"(CCM)", u"(CDM)", u"(CIM)", u"(VRM)"};

} // namespace

QString CleTitre(const QString &titre) { return titre.toCaseFolded(); }

QString CorrigerLigne(const QString &ligne)
{
    for (const Correction &c : kCorrections)
        if (ligne == QStringView(c.lu))
            return QString::fromUtf16(c.devient);
    return ligne;
}

QString DeplacerArticle(const QString &titre)
{
    if (!titre.contains(QLatin1Char('(')))
        return titre;
    for (const char16_t *article : kArticles) {
        const QStringView marque(article);
        const qsizetype position = titre.indexOf(marque);
        if (position < 0)
            continue;
        // Without this test left(-1) below would return the whole title, marker included, and the
        // article would be doubled.
        if (position == 0)
            return titre;
        // "MISERABLES (LES)": the marker is at 11, its inside is the 3 characters "LES", and
        // left(10) gives "MISERABLES". With "(L')" the inside ends with an apostrophe, so no blank
        // is added.
        const QStringView interieur = marque.mid(1, marque.size() - 2);
        const QString separateur = interieur.endsWith(u'\'') ? QString() : QStringLiteral(" ");
        // The text before the blank that precedes the marker.
        return interieur.toString() + separateur + titre.left(position - 1);
    }
    return titre;
}

QString DecoderTitre(const QString &titre)
{
    // Other "%" sequences stay as read: "100%" comes out unchanged.
    if (!titre.contains(QLatin1Char('%')))
        return titre;
    QString t = titre;
    t.replace(QStringLiteral("%2b"), QStringLiteral("+"));
    t.replace(QStringLiteral("%25"), QStringLiteral("%"));
    t.replace(QStringLiteral("%b0"), QStringLiteral("°"));
    t.replace(QStringLiteral("%26"), QStringLiteral("&"));
    return t;
}

QString TitreLocal(const QString &titre) { return NettoyerNomFichier(TrimVb(titre), QLatin1Char('-')); }

FichesPresentes::FichesPresentes(const DossierProgramme &dossier)
{
    // The folder is listed once so that each title costs a set lookup instead of a disk access.
    // Subfolders are not entered, and a missing folder gives an empty set.
    QDirIterator fichiers(dossier.fichier(QLatin1String(kDossierMovies)), QDir::Files | QDir::Hidden | QDir::System);
    while (fichiers.hasNext()) {
        fichiers.next();
        const QString nom = fichiers.fileName();
        // 5 is the length of ".film": "Alien.FILM" is kept as "alien".
        if (nom.endsWith(QLatin1String(".film"), Qt::CaseInsensitive))
            m_noms.insert(CleTitre(nom.chopped(5)));
    }
}

bool FichesPresentes::contient(const QString &titre) const
{
    const QString local = TitreLocal(titre);
    // A file named just ".film" puts an empty key in the set; the test on local keeps a title that
    // cannot name a file from matching it.
    return !local.isEmpty() && m_noms.contains(CleTitre(local));
}

QString CheminFiche(const DossierProgramme &dossier, const QString &titre)
{
    const QString local = TitreLocal(titre);
    if (local.isEmpty())
        return {};
    const QString chemin =
        dossier.fichier(QLatin1String(kDossierMovies) + QLatin1Char('/') + local + QStringLiteral(".FILM"));
    // isFile and not exists: a folder of that name is no sheet.
    return QFileInfo(chemin).isFile() ? chemin : QString();
}

namespace {

// Why the text is no title list, as the end of a sentence about it; empty when it is one.
QString RaisonRefus(const TexteExterieur &texte)
{
    // A new RefusTexte value needs its case here: an empty reason makes ExaminerListeTitres report
    // a refused file as a good list.
    switch (texte.refus) {
    case RefusTexte::Aucun: return {};
    case RefusTexte::Absent: return QStringLiteral("elle est introuvable");
    case RefusTexte::Illisible: return QStringLiteral("elle ne peut pas être lue (droits du fichier ?)");
    case RefusTexte::TropGrand:
        return QStringLiteral("elle fait %1, une liste en fait au plus %2")
            .arg(TailleLisible(texte.taille), TailleLisible(kTailleMaxListeTitres));
    case RefusTexte::TropDeLignes:
        // One arg() fills both places, since it replaces every occurrence of the same marker.
        return QStringLiteral("elle a plus de %L1 lignes, une liste en a au plus %L1").arg(kLignesMaxListeTitres);
    case RefusTexte::LigneTropLongue:
        return QStringLiteral("une de ses lignes dépasse %L1 caractères, ce n'est pas un titre")
            .arg(kLongueurMaxLigneTitres);
    case RefusTexte::Binaire: return QStringLiteral("elle contient des données binaires, ce n'est pas un texte");
    case RefusTexte::Codage:
        return QStringLiteral("ce n'est pas un texte en Windows-1252, en UTF-8 ni en UTF-16 avec sa marque");
    }
    return {};
}

TexteExterieur LireFichierListe(const QString &chemin)
{
    const TexteExterieur texte =
        LireTexteExterieur(chemin, {kTailleMaxListeTitres, kLignesMaxListeTitres, kLongueurMaxLigneTitres});
    // The refusal is logged here for both callers; trimmed() drops the blank left when there is no
    // detail.
    if (!texte.ok())
        qCWarning(lcEntree).noquote() << QStringLiteral("Liste des titres %1 refusée : %2 %3")
                                             .arg(chemin, RaisonRefus(texte), texte.detail)
                                             .trimmed();
    return texte;
}

} // namespace

ListeTitres LireListeTitres(const DossierProgramme &dossier, const SuiviListe &suivi)
{
    ListeTitres liste;
    const QString chemin = dossier.fichier(QLatin1String(kFichierListeTitres));
    // No file is not an error: trouvee stays false and erreur empty. A refused file has trouvee
    // true and a text in erreur.
    if (!QFileInfo(chemin).isFile())
        return liste;
    liste.trouvee = true;
    const TexteExterieur lecture = LireFichierListe(chemin);
    if (!lecture.ok()) {
        liste.erreur = QStringLiteral("La liste des titres %1 a été refusée : %2. Téléchargez une nouvelle liste.")
                           .arg(QFileInfo(chemin).fileName(), RaisonRefus(lecture));
        return liste;
    }

    const qint64 taille = lecture.taille;
    const FichesPresentes fiches(dossier);
    QHash<QString, int> &cles = liste.lignes;
    cles.reserve(lecture.lignes.size());
    liste.titres.reserve(lecture.lignes.size());
    qint64 lus = 0;
    bool entete = true;
    for (const QString &brute : lecture.lignes) {
        const QString ligne = CorrigerLigne(brute);
        // The size is an estimate, characters plus two for the line end. A correction can lengthen
        // the line ("HULK REVIENT" goes from 12 to 21), hence the cap at taille below.
        lus += ligne.size() + 2;
        if (suivi)
            suivi(std::min(lus, taille), taille);
        const QString nette = TrimVb(ligne);
        if (nette.isEmpty())
            continue;
        // True once, for the first line that is not blank: the heading is dropped after the blank
        // test, so blank lines above it do not count.
        if (std::exchange(entete, false))
            continue;
        const QString titre = DecoderTitre(DeplacerArticle(nette));
        // The key is taken from the finished title, so "MISERABLES (LES)" and "LES MISERABLES" are
        // one entry and the first one read stays.
        const QString cle = CleTitre(titre);
        if (cles.contains(cle))
            continue;
        // Inserted before the append, while the size of titres is still the row the title is about
        // to take.
        cles.insert(cle, int(liste.titres.size()));
        liste.titres.append({titre, fiches.contient(titre)});
    }
    return liste;
}

QString ExaminerListeTitres(const QString &chemin)
{
    // A missing file is a refusal here, unlike in LireListeTitres, which returns an empty list
    // without an error.
    const TexteExterieur lecture = LireFichierListe(chemin);
    if (!lecture.ok())
        return RaisonRefus(lecture);
    // The first line that is not blank is the heading: a title needs a second one.
    int nonVides = 0;
    // The count goes up for non-blank lines only, and reading stops at the second: a file with
    // just its heading falls through to the refusal below.
    for (const QString &ligne : lecture.lignes)
        if (!TrimVb(ligne).isEmpty() && ++nonVides == 2)
            return {};
    return QStringLiteral("elle ne contient aucun titre");
}
