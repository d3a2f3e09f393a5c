#include "Libelles.h"

#include "DossierProgramme.h"
#include "JournalShell.h"
#include "Texte1252.h"
#include "Vb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>
#include <span>
#include <utility>

namespace {

using TextesIntegres = std::array<std::optional<QString>, kNombreLibelles>;

// The built-in texts, one line per label: index, TAB, the text exactly as it shows
// (outer blanks are part of it, so the lines are never trimmed).
TextesIntegres LireTextesIntegres()
{
    TextesIntegres textes;
    QFile f(QStringLiteral(":/libelles/libelles-francais.tsv"));
    if (!f.open(QIODevice::ReadOnly))
        return textes;
    const QStringList lignes = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (const QString &ligne : lignes) {
        const qsizetype tab = ligne.indexOf(QLatin1Char('\t'));
        if (tab < 0)
            continue;
        bool ok = false;
        const int index = ligne.left(tab).toInt(&ok);
        if (ok && index >= 0 && index < kNombreLibelles)
            textes[index] = ligne.mid(tab + 1);
    }
    return textes;
}

const TextesIntegres &Integres()
{
    static const TextesIntegres textes = LireTextesIntegres();
    return textes;
}

template <std::size_t N> std::array<QString, N> Copier(const TableLibelles &t, const std::array<int, N> &index)
{
    std::array<QString, N> r;
    for (std::size_t i = 0; i < N; ++i)
        r[i] = t[index[i]];
    return r;
}

TableLibelles &TableEnVigueur()
{
    static TableLibelles table;
    return table;
}

} // namespace

const QString &TableLibelles::operator[](int index) const
{
    static const QString vide;
    return index >= 0 && index < kNombreLibelles ? m_textes[index] : vide;
}

void TableLibelles::definir(int index, const QString &texte)
{
    if (index >= 0 && index < kNombreLibelles)
        m_textes[index] = texte;
}

bool TableLibelles::Charger(const DossierProgramme &dossier, QString *erreur)
{
    const QString chemin = dossier.fichier(QLatin1String(kFichierLangue));
    if (!QFileInfo(chemin).isFile()) {
        LibellesParDefaut();
        return true;
    }
    QString raison;
    if (LireFichierLangue(chemin, &raison))
        return true;
    // A language that cannot be read must not leave the program without texts.
    LibellesParDefaut();
    if (erreur)
        *erreur = raison + QStringLiteral("\nLes textes français intégrés au programme sont utilisés.");
    return false;
}

bool TableLibelles::LireFichierLangue(const QString &chemin, QString *erreur)
{
    const LectureTexte lu = LireLignes8Bits(chemin, kTailleMaxLangue);
    // The user reads the file's name; where it is goes to the log.
    const QString nom = QFileInfo(chemin).fileName();
    if (lu.tropGrand) {
        qCWarning(lcShell).noquote() << "fichier de langue trop grand :" << QDir::toNativeSeparators(chemin);
        if (erreur)
            *erreur = QStringLiteral("Le fichier %1 n'est pas un fichier de langue : il est bien trop grand.").arg(nom);
        return false;
    }
    if (!lu.ok) {
        if (erreur)
            *erreur = lu.erreur;
        return false;
    }
    // Read on a copy: a file without a single text leaves the table as it was.
    TableLibelles lue = *this;
    lue.m_propres.clear();
    if (lue.LireLignesLangue(lu.lignes) == 0) {
        qCWarning(lcShell).noquote() << "fichier de langue sans texte :" << QDir::toNativeSeparators(chemin);
        if (erreur)
            *erreur = QStringLiteral("Le fichier de langue %1 ne contient aucun texte lisible.").arg(nom);
        return false;
    }
    *this = lue;
    return true;
}

int TableLibelles::LireLignesLangue(const QStringList &lignes)
{
    int lues = 0;
    const QString separateur = QLatin1String(kSeparateurLangue);
    for (const QString &ligne : lignes) {
        const QStringList parties = ligne.split(separateur);
        if (parties.size() < 2)
            continue;
        bool ok = false;
        const int index = TrimVb(parties[0]).toInt(&ok, 10);
        // A key that begins like a number is a label's, good or bad.
        const QString cle = parties[0].trimmed();
        const bool propre =
            !ok && !cle.isEmpty() && !cle[0].isDigit() && cle[0] != QLatin1Char('-') && cle[0] != QLatin1Char('+');
        if (!propre && (!ok || index < 0 || index >= kNombreLibelles))
            continue;
        QString texte = parties[1];
        texte.remove(QLatin1Char('\t'));
        // Blanks after the separator are layout; closing blanks belong to the text
        // ("Base de données de " is followed by the program's title).
        qsizetype debut = 0;
        while (debut < texte.size() && texte[debut] == QLatin1Char(' '))
            ++debut;
        if (propre) {
            m_propres.insert(cle, texte.mid(debut));
            continue;
        }
        m_textes[index] = texte.mid(debut);
        ++lues;
    }
    return lues;
}

void TableLibelles::LibellesParDefaut()
{
    m_propres.clear();
    const TextesIntegres &textes = Integres();
    for (int i = 0; i < kNombreLibelles; ++i)
        if (textes[i])
            m_textes[i] = *textes[i];
}

QString TableLibelles::Propre(QStringView francais) const
{
    const auto trouve = m_propres.constFind(francais.toString());
    return trouve == m_propres.cend() || trouve->isEmpty() ? francais.toString() : *trouve;
}

std::array<QString, 8> TableLibelles::LibMenuPrincipal() const
{
    return Copier<8>(*this, {280, 281, 282, 7, 283, 284, 285, 286});
}

std::array<QString, 5> TableLibelles::LibCreations() const { return Copier<5>(*this, {273, 274, 276, 277, 275}); }

std::array<QString, 2> TableLibelles::LibEchanges() const { return Copier<2>(*this, {278, 279}); }

std::array<QString, 5> TableLibelles::LibTris() const { return Copier<5>(*this, {287, 288, 289, 290, 291}); }

std::array<QString, 7> TableLibelles::LibListes() const
{
    std::array<QString, 7> r = Copier<7>(*this, {150, 292, 293, 294, 295, 296, 297});
    r[0] += QLatin1Char(' ');
    return r;
}

std::array<QString, 7> TableLibelles::LibScanner() const
{
    return Copier<7>(*this, {298, 299, 300, 301, 302, 303, 304});
}

std::array<QString, 5> TableLibelles::LibImpression() const { return Copier<5>(*this, {306, 309, 305, 307, 308}); }

std::array<QString, 5> TableLibelles::LibPrets() const { return Copier<5>(*this, {310, 311, 312, 313, 314}); }

std::array<QString, 3> TableLibelles::LibMoviecovers() const { return Copier<3>(*this, {315, 316, 317}); }

std::array<QString, 18> TableLibelles::LibRubriques() const
{
    std::array<QString, 18> r =
        Copier<18>(*this, {223, 324, 242, 240, 238, 325, 326, 129, 222, 225, 236, 231, 123, 237, 127, 232, 327, 328});
    r[2] += QLatin1String("(s)");
    return r;
}

namespace DeclarationLibelles {

const TableLibelles &Libelles() { return TableEnVigueur(); }

bool ChargerLibelles(const DossierProgramme &dossier, QString *erreur)
{
    return TableEnVigueur().Charger(dossier, erreur);
}

void TraduireCommandes(const TableLibelles &libelles,
                       const std::function<void(const QString &cle, const QString &legende)> &LibelleCommande)
{
    auto famille = [&LibelleCommande](const char *prefixe, std::span<const QString> legendes) {
        for (std::size_t i = 0; i < legendes.size(); ++i)
            LibelleCommande(QLatin1String(prefixe) + QString::number(i), legendes[i]);
    };
    const auto menuPrincipal = libelles.LibMenuPrincipal();
    famille("A:", menuPrincipal);
    famille("SM:", libelles.LibCreations());
    famille("PM:", libelles.LibEchanges());
    famille("ED:", std::array<QString, 2>{libelles[32], libelles[33]});
    famille("T:", libelles.LibTris());
    // The seventh statistics list has no command.
    famille("S:", std::span<const QString>(libelles.LibListes()).first(6));
    famille("C:", libelles.LibScanner());
    famille("I:", libelles.LibImpression());
    famille("P:", libelles.LibPrets());
    famille("M:", libelles.LibMoviecovers());

    static const std::pair<const char *, int> kCommandes[] = {
        {"GENERWEB", 52},
        {"INTERFACEWEB2", 51},
        {"NEW", 0},
        {"OPEN", 1},
        {"SAVE", 2},
        {"PRINT", 3},
        {"PAGESETUP", 5},
        {"EXIT", 6},
        {"LESTRIS", 4},
        {"ACTIONSMAIL", 8},
        {"ACTIONSPOPUPPHOTOFILM", 62},
        {"MODIFPHOTO", 35},
        {"SUPPRPHOTO", 36},
        {"VISUPHOTO", 37},
        {"ACTIONSPOPUPPHOTOGALERIE", 62},
        {"AJOUTPHOTOGAL", 38},
        {"MODIFPHOTOGAL", 35},
        {"SUPPRPHOTOGAL", 36},
        {"VISUPHOTOGAL", 37},
        {"ACTIONSPOPUPPHOTOARTISTE", 62},
        {"MODIFPHOTOARTISTE", 35},
        {"SUPPRPHOTOARTISTE", 36},
        {"VISUPHOTOARTISTE", 37},
        {"ACTIONSPOPUPPHOTOGALERIEARTISTE", 62},
        {"AJOUTPHOTOGALARTISTE", 38},
        {"MODIFPHOTOGALARTISTE", 35},
        {"SUPPRPHOTOGALARTISTE", 36},
        {"VISUPHOTOGALARTISTE", 37},
        {"ACTIONSPOPUP1", 62},
        {"MODIF1", 39},
        {"SUPPR1", 40},
        {"FICHEFILM", 48},
        {"AJOUTPLAY", 55},
        {"SUPPPLAY", 56},
        {"ACTIONSPOPUP2", 62},
        {"MODIF2", 39},
        {"SUPPR2", 40},
        {"ACTIONSPOPUP3", 62},
        {"SUPPPLAY2", 56},
        {"ACTIONSPOPUP4", 62},
        {"PLEINECRAN", 64},
        {"STATS", 7},
        {"Playlist", 54},
        {"PARAM", 26},
        {"STYLE", 17},
        {"SKINS", 30},
        {"FOND", 31},
        {"ONGLET", 34},
        {"STANDARD", 14},
        {"STATUSBAR", 13},
        {"AUTEUR", 12},
        {"HELP:ABOUT", 20},
        {"FILE", 21},
        {"ACTIONS", 11},
        {"OPTIONS", 25},
        {"HELP", 24},
        {"FONT", 27},
        {"COLOUR", 23},
        {"VERSIONS", 329},
    };
    for (const auto &[cle, index] : kCommandes)
        LibelleCommande(QLatin1String(cle), libelles[index]);
    LibelleCommande(QStringLiteral("HELPTOPICS"), menuPrincipal[7]);
}

QString EnCasePropre(const QString &texte)
{
    QString r = texte.toLower();
    bool debutMot = true;
    for (QChar &c : r) {
        if (c.isSpace()) {
            debutMot = true;
        } else if (debutMot) {
            c = c.toUpper();
            debutMot = false;
        }
    }
    return r;
}

QStringList NomsLangues(const DossierProgramme &dossier)
{
    QStringList noms;
    const QStringList fichiers = dossier.lister(QLatin1String(kDossierLangues), QStringLiteral("lng"));
    for (const QString &f : fichiers)
        noms << EnCasePropre(QFileInfo(f).completeBaseName());
    return noms;
}

bool CopierLangue(const DossierProgramme &dossier, const QString &legende, QString *erreur)
{
    const QString source =
        dossier.fichier(QLatin1String(kDossierLangues) + QLatin1Char('/') + legende + QStringLiteral(".lng"));
    QFile entree(source);
    // The caption names a file of the folder, never a path out of it.
    const bool nomSimple = !legende.contains(QLatin1Char('/')) && !legende.contains(QLatin1Char('\\'));
    if (!nomSimple || !QFileInfo(source).isFile() || !entree.open(QIODevice::ReadOnly)) {
        qCWarning(lcShell).noquote() << "fichier de langue illisible :" << QDir::toNativeSeparators(source)
                                     << entree.errorString();
        if (erreur)
            *erreur = QStringLiteral("Le fichier de langue %1 ne peut pas être lu.").arg(QFileInfo(source).fileName());
        return false;
    }
    const QByteArray contenu = entree.readAll();
    const QString cible = dossier.fichier(QLatin1String(kFichierLangue));
    QSaveFile sortie(cible);
    if (!sortie.open(QIODevice::WriteOnly) || sortie.write(contenu) != contenu.size() || !sortie.commit()) {
        qCWarning(lcShell).noquote() << "fichier de langue non écrit :" << QDir::toNativeSeparators(cible)
                                     << sortie.errorString();
        if (erreur)
            *erreur = QStringLiteral("Le fichier %1 ne peut pas être écrit : vérifiez la place libre et les droits du "
                                     "dossier du programme.")
                          .arg(QFileInfo(cible).fileName());
        return false;
    }
    return true;
}

QString TextePropre(QStringView francais) { return TableEnVigueur().Propre(francais); }

QString RemplacerValeur(const QString &texte, const QString &valeur)
{
    return QString(texte).replace(QLatin1String("%1"), valeur);
}

QString TexteAffiche(const QString &legende)
{
    QString r;
    r.reserve(legende.size());
    for (qsizetype i = 0; i < legende.size(); ++i) {
        if (legende[i] != QLatin1Char('&')) {
            r += legende[i];
        } else if (i + 1 < legende.size() && legende[i + 1] == QLatin1Char('&')) {
            r += QLatin1Char('&');
            ++i;
        }
    }
    return r;
}

QString SansEsperluettes(const QString &texte) { return QString(texte).remove(QLatin1Char('&')); }

QString EsperluettesLitterales(const QString &texte)
{
    return QString(texte).replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace DeclarationLibelles
