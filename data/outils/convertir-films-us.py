#!/usr/bin/env python3
"""Maintainer tool, not run by the build: turns the US film facts (a JSON list of
records with Title, Release Date "Mon DD YYYY", Running Time min, Director and
Distributor) into data/references/zone1.tsv, the source of the zone-1 reference base.

Usage: convertir-films-us.py us-films.json > data/references/zone1.tsv

Release years after 2010 in the source are two-digit years read in the wrong century
("Duel in the Sun", 1946, is given as 2046): they are moved back by a hundred years.

Some titles of the source were Windows-1252 bytes read as Mac Roman ("AmÈlie", "DÈj‡ Vu"):
they are read back into what they were ("Amélie", "Déjà Vu"). A text is changed only when
the repair gives Latin letters (or "…", "½"), so genuine characters ("Alien³", "Ri¢hie Ri¢h")
and correctly written accents stay as they are.
"""
import json
import sys


def texte(valeur):
    if valeur is None:
        return ""
    return " ".join(str(valeur).split())


def plausible(caractere):
    code = ord(caractere)
    return code < 0x80 or (0xC0 <= code <= 0xFF and caractere.isalpha()) or caractere in "…¼½¾"


def reparer(valeur):
    """Windows-1252 text that was read as Mac Roman, read back; anything else unchanged."""
    try:
        repare = valeur.encode("mac_roman").decode("cp1252")
    except (UnicodeEncodeError, UnicodeDecodeError):
        return valeur
    return repare if all(plausible(c) for c in repare) else valeur


def main():
    films = json.load(open(sys.argv[1], encoding="utf-8"))
    sortie = sys.stdout
    sortie.write("titre\tduree\tsortie\trealisateur\tdistributeur\n")
    for film in films:
        titre = reparer(texte(film.get("Title")))
        if not titre:
            continue
        annee = ""
        date = texte(film.get("Release Date"))
        if date:
            an = int(date.split()[-1])
            annee = str(an - 100 if an > 2010 else an)
        duree = film.get("Running Time min")
        duree = "%d min" % duree if duree else ""
        sortie.write("\t".join([titre, duree, annee, reparer(texte(film.get("Director"))),
                                reparer(texte(film.get("Distributor")))]) + "\n")


main()
