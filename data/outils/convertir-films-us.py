#!/usr/bin/env python3
"""Maintainer tool, not run by the build: turns the US film facts (a JSON list of
records with Title, Release Date "Mon DD YYYY", Running Time min, Director and
Distributor) into data/references/zone1.tsv, the source of the zone-1 reference base.

Usage: convertir-films-us.py us-films.json > data/references/zone1.tsv

Release years after 2010 in the source are two-digit years read in the wrong century
("Duel in the Sun", 1946, is given as 2046): they are moved back by a hundred years.
"""
import json
import sys


def texte(valeur):
    if valeur is None:
        return ""
    return " ".join(str(valeur).split())


def main():
    films = json.load(open(sys.argv[1], encoding="utf-8"))
    sortie = sys.stdout
    sortie.write("titre\tduree\tsortie\trealisateur\tdistributeur\n")
    for film in films:
        titre = texte(film.get("Title"))
        if not titre:
            continue
        annee = ""
        date = texte(film.get("Release Date"))
        if date:
            an = int(date.split()[-1])
            annee = str(an - 100 if an > 2010 else an)
        duree = film.get("Running Time min")
        duree = "%d min" % duree if duree else ""
        sortie.write("\t".join([titre, duree, annee, texte(film.get("Director")),
                                texte(film.get("Distributor"))]) + "\n")


main()
