#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// The borrowers (table Pret) and the loans (PersPret and DatePret of Support) of a
// catalogue. Window-free: the loans page and the tests call these. Every operation opens
// the catalogue for itself and closes it at its end; values are always bound.

// An item of the loans page's lists: "A-" and the number with its leading blank.
QString CleEmprunt(qint64 numero);
// The number of a key, read from its third character on, trimmed; nothing when it is not one.
std::optional<qint64> NumeroDeCleEmprunt(const QString &cle);

// A PersPret column holds at most this many characters: larger borrower numbers cannot lend.
inline constexpr int kLargeurPersPret = 5;
// The borrower texts' column width.
inline constexpr int kLargeurTextePret = 255;
inline constexpr int kLargeurDatePret = 10;

// A loan date as the program stores it: "dd/MM/yyyy" whatever the locale.
QString TexteDatePret(const QDate &date);
// A stored loan date: "dd/MM/yyyy", "d/M/yyyy" or the locale's short form (older data);
// nothing for a text none of them reads.
std::optional<QDate> LireTexteDatePret(const QString &texte);

// One medium or one borrower as the lists show it.
struct ElementEmprunt {
    qint64 numero = 0;
    QString nom;   // as stored: the order of the lists
    QString texte; // as shown: the name trimmed
};
using ElementsEmprunt = std::vector<ElementEmprunt>;

// The list order: names in French order, then numbers.
bool AvantDansLaListe(const ElementEmprunt &a, const ElementEmprunt &b);

// The four texts of a borrower, kept exactly as typed.
struct FichePret {
    QString nom, adresse, email, telephone;
};

// What a write did; erreur says what failed, for the user.
struct IssuePret {
    bool ok = true;
    QString erreur;
    qint64 numero = 0; // the new borrower's number (adding)
};

enum class ModePersonne { Ajout = 0, Modification = 1, Suppression = 2 };

class RegistrePrets {
public:
    explicit RegistrePrets(QString catalogue) : m_catalogue(std::move(catalogue)) {}

    // Media whose name is not Null and whose PersPret is Null or blank, in list order.
    std::optional<ElementsEmprunt> LireMediasDisponibles() const;
    // Borrowers whose name is not Null, in list order.
    std::optional<ElementsEmprunt> LireEmprunteurs() const;
    // Media whose PersPret, trimmed, is the borrower's number, in list order.
    std::optional<ElementsEmprunt> LireMediasPretes(qint64 emprunteur) const;
    std::optional<FichePret> LireFichePret(qint64 emprunteur) const;
    // The text of DatePret (a Null date reads empty); date is left alone when the
    // medium is not found.
    bool LireDatePret(qint64 support, QString &date) const;

    // Lends medium support to the borrower (digits) with the date, or returns it when both
    // are empty. Refused when the medium is gone or the number does not fit PersPret.
    IssuePret MajPret(qint64 support, const QString &emprunteur, const QString &date) const;
    // Returns every medium lent to the borrower: empty PersPret and DatePret.
    IssuePret MajTotalSupport(qint64 emprunteur) const;
    // Adds (numero ignored), modifies or deletes a borrower; a deleted borrower's media are
    // returned in the same transaction, so no loan ever names a borrower who is gone.
    IssuePret MajPersonnePret(qint64 numero, ModePersonne mode, const FichePret &fiche = {}) const;

private:
    QString m_catalogue;
};
