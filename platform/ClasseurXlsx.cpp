#include "ClasseurXlsx.h"

#include "Journal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <cstdio>

struct ClasseurXlsx::Etat {
    QString chemin;
    QString provisoire; // written here, then renamed over chemin
    lxw_workbook *classeur = nullptr;
    lxw_worksheet *feuille = nullptr;
    lxw_error erreur = LXW_NO_ERROR;
    QString raison;
};

namespace {

// Cut at the limit without leaving half of a character.
QString CouperCellule(const QString &texte)
{
    if (texte.size() <= ClasseurXlsx::kLongueurMaxCellule)
        return texte;
    qsizetype n = ClasseurXlsx::kLongueurMaxCellule;
    if (texte[n - 1].isHighSurrogate())
        --n;
    return texte.left(n);
}

} // namespace

ClasseurXlsx::ClasseurXlsx(const QString &chemin) : m_etat(std::make_unique<Etat>())
{
    m_etat->chemin = QFileInfo(chemin).absoluteFilePath();
}

ClasseurXlsx::~ClasseurXlsx()
{
    if (m_etat->classeur) {
        workbook_close(m_etat->classeur);
        QFile::remove(m_etat->provisoire);
    }
}

bool ClasseurXlsx::ouvrir(QString *erreur)
{
    Etat &e = *m_etat;
    // A name of our own beside the destination, so that the final rename stays on one disk.
    QTemporaryFile reserve(e.chemin + QStringLiteral(".XXXXXX"));
    reserve.setAutoRemove(false);
    if (!reserve.open()) {
        if (erreur)
            *erreur = reserve.errorString();
        return false;
    }
    e.provisoire = reserve.fileName();
    reserve.close();
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.use_zip64 = LXW_TRUE;
    const QByteArray nom = QFile::encodeName(e.provisoire);
    e.classeur = workbook_new_opt(nom.constData(), &options);
    if (e.classeur)
        e.feuille = workbook_add_worksheet(e.classeur, nullptr);
    if (!e.feuille) {
        if (e.classeur)
            workbook_close(e.classeur);
        e.classeur = nullptr;
        QFile::remove(e.provisoire);
        if (erreur)
            *erreur = QStringLiteral("le classeur ne peut pas être préparé");
        return false;
    }
    return true;
}

std::optional<double> ClasseurXlsx::EntierDuTableur(QStringView texte)
{
    constexpr qsizetype kChiffresExacts = 15;
    const QStringView chiffres = texte.startsWith(u'-') ? texte.mid(1) : texte;
    if (chiffres.isEmpty() || chiffres.size() > kChiffresExacts || (chiffres.size() > 1 && chiffres.front() == u'0') ||
        (chiffres.size() < texte.size() && chiffres == u"0"))
        return std::nullopt;
    for (const QChar c : chiffres)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return texte.toDouble();
}

void ClasseurXlsx::ecrire(int ligne, int colonne, const QString &texte)
{
    Etat &e = *m_etat;
    if (!e.feuille || e.erreur != LXW_NO_ERROR || texte.isEmpty())
        return;
    if (const std::optional<double> nombre = EntierDuTableur(texte)) {
        e.erreur = worksheet_write_number(e.feuille, lxw_row_t(ligne), lxw_col_t(colonne), *nombre, nullptr);
    } else {
        const QByteArray utf8 = CouperCellule(texte).toUtf8();
        e.erreur = worksheet_write_string(e.feuille, lxw_row_t(ligne), lxw_col_t(colonne), utf8.constData(), nullptr);
    }
    if (e.erreur != LXW_NO_ERROR)
        e.raison = QString::fromUtf8(lxw_strerror(e.erreur));
}

bool ClasseurXlsx::terminer(QString *erreur)
{
    Etat &e = *m_etat;
    if (!e.classeur) {
        if (erreur)
            *erreur = QStringLiteral("le classeur n'est pas ouvert");
        return false;
    }
    const lxw_error fin = workbook_close(e.classeur);
    e.classeur = nullptr;
    e.feuille = nullptr;
    if (e.erreur == LXW_NO_ERROR && fin != LXW_NO_ERROR)
        e.raison = QString::fromUtf8(lxw_strerror(fin));
    // The reserved name was private to us; the list is an ordinary document.
    QFile::setPermissions(e.provisoire, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                            QFileDevice::ReadOther);
    // rename() replaces the older file in one step.
    if (e.raison.isEmpty() &&
        std::rename(QFile::encodeName(e.provisoire).constData(), QFile::encodeName(e.chemin).constData()) != 0)
        e.raison = QStringLiteral("le fichier ne peut pas être mis à sa place");
    if (e.raison.isEmpty())
        return true;
    QFile::remove(e.provisoire);
    qCWarning(lcPlateforme) << "Classeur non écrit :" << e.chemin << e.raison;
    if (erreur)
        *erreur = e.raison;
    return false;
}
