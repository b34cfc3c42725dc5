#!/usr/bin/env python3
"""Two real Syncthing instances on the loopback interface share a journal's folder.

Both sides add readings while they cannot reach each other; once they meet again,
Syncthing keeps one version under the journal's name and sets the other beside it as
a conflict copy. The program (the test binary given, in its "Synchronisation" case)
then starts on one side's folder, finds the copy, imports it through the preview and
saves: the journal must hold every reading of both sides, the copy must be among the
backups, and the merged journal must reach the other side.

Usage: synchro.py <test binary holding Synchronisation.*>
Exit code 77 (skipped) when syncthing is not installed.
"""
import json
import os
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import time
import urllib.request

LIMITE = 60.0  # seconds for any one wait

# The journal's records: fifteen fields, a length byte then a fixed text area.
TAILLES = [10, 10, 3, 3, 3] + [30] * 10
ENREGISTREMENT = 344
LIGNES = 4000


def journal(lignes):
    octets = bytearray(ENREGISTREMENT * LIGNES)
    for r, ligne in enumerate(lignes):
        pos = r * ENREGISTREMENT
        for champ, taille in enumerate(TAILLES):
            texte = (ligne[champ] if champ < len(ligne) else "").encode("utf-8")[:taille]
            octets[pos] = len(texte)
            octets[pos + 1:pos + 1 + len(texte)] = texte
            pos += 1 + taille
    return bytes(octets)


def lignes(octets):
    res = []
    for r in range(LIGNES):
        pos = r * ENREGISTREMENT
        champs = []
        for taille in TAILLES:
            n = min(octets[pos], taille)
            champs.append(octets[pos + 1:pos + 1 + n].decode("utf-8", "replace"))
            pos += 1 + taille
        if any(champs):
            res.append(tuple(champs[:5]))
    return res


def port_libre():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def attendre(condition, quoi):
    fin = time.monotonic() + LIMITE
    while time.monotonic() < fin:
        try:
            if condition():
                return
        except OSError:
            pass
        time.sleep(0.1)
    raise SystemExit("délai dépassé : " + quoi)


class Instance:
    def __init__(self, racine, nom):
        self.nom = nom
        self.home = os.path.join(racine, "home-" + nom)
        self.dossier = os.path.join(racine, "dossier-" + nom)
        os.makedirs(self.dossier)
        os.makedirs(os.path.join(self.dossier, ".stfolder"))
        self.port = port_libre()
        self.gui = port_libre()
        self.cle = "cle-" + nom
        subprocess.run(["syncthing", "generate", "--home=" + self.home, "--no-default-folder",
                        "--skip-port-probing"], check=True, capture_output=True)
        self.id = subprocess.run(["syncthing", "serve", "--home=" + self.home, "--device-id"], check=True,
                                 capture_output=True, text=True).stdout.strip()
        self.processus = None

    def configurer(self, pair, adresse_pair):
        appareil = '<device id="{id}" name="{nom}" compression="metadata" introducer="false"><address>{adr}</address>' \
                   '<paused>false</paused><autoAcceptFolders>false</autoAcceptFolders></device>'
        moi = appareil.format(id=self.id, nom=self.nom, adr="dynamic")
        lui = appareil.format(id=pair.id, nom=pair.nom, adr=adresse_pair)
        config = f"""<configuration version="36">
<folder id="journal" label="journal" path="{self.dossier}" type="sendreceive" rescanIntervalS="0"
        fsWatcherEnabled="false" ignorePerms="false" autoNormalize="true">
  <device id="{self.id}"></device><device id="{pair.id}"></device>
  <minDiskFree unit="%">0</minDiskFree><maxConflicts>10</maxConflicts>
</folder>
{moi}
{lui}
<gui enabled="true" tls="false"><address>127.0.0.1:{self.gui}</address><apikey>{self.cle}</apikey></gui>
<options>
  <listenAddress>tcp://127.0.0.1:{self.port}</listenAddress>
  <globalAnnounceEnabled>false</globalAnnounceEnabled><localAnnounceEnabled>false</localAnnounceEnabled>
  <relaysEnabled>false</relaysEnabled><natEnabled>false</natEnabled><urAccepted>-1</urAccepted>
  <autoUpgradeIntervalH>0</autoUpgradeIntervalH><crashReportingEnabled>false</crashReportingEnabled>
  <startBrowser>false</startBrowser><reconnectionIntervalS>5</reconnectionIntervalS>
  <minHomeDiskFree unit="%">0</minHomeDiskFree>
</options>
</configuration>
"""
        with open(os.path.join(self.home, "config.xml"), "w") as f:
            f.write(config)

    def demarrer(self):
        env = dict(os.environ, STNODEFAULTFOLDER="1", STNOUPGRADE="1", STNORESTART="1", STHASHING="minio")
        self.journal_st = open(os.path.join(self.home, "syncthing.log"), "w")
        self.processus = subprocess.Popen(["syncthing", "serve", "--home=" + self.home, "--no-browser",
                                           "--no-restart", "--no-upgrade"], env=env, stdout=self.journal_st,
                                          stderr=subprocess.STDOUT)
        attendre(lambda: self.rest("GET", "/rest/system/ping").get("ping") == "pong", self.nom + " démarré")

    def rest(self, methode, chemin, corps=None):
        donnees = None if corps is None else json.dumps(corps).encode()
        requete = urllib.request.Request(f"http://127.0.0.1:{self.gui}{chemin}", data=donnees, method=methode,
                                         headers={"X-API-Key": self.cle, "Content-Type": "application/json"})
        with urllib.request.urlopen(requete, timeout=LIMITE) as reponse:
            texte = reponse.read()
        return json.loads(texte) if texte.strip() else {}

    def connecte(self, pair):
        c = self.rest("GET", "/rest/system/connections")["connections"].get(pair.id, {})
        return c.get("connected", False)

    def scanner(self):
        self.rest("POST", "/rest/db/scan?folder=journal")

    def au_repos(self):
        return self.rest("GET", "/rest/db/status?folder=journal").get("state") == "idle"

    def pause(self, pair, oui):
        self.rest("PATCH", "/rest/config/devices/" + pair.id, {"paused": oui})

    def arreter(self):
        if self.processus and self.processus.poll() is None:
            self.processus.send_signal(signal.SIGTERM)
            try:
                self.processus.wait(timeout=15)
            except subprocess.TimeoutExpired:
                self.processus.kill()


def octets_de(chemin):
    with open(chemin, "rb") as f:
        return f.read()


def ecrire(chemin, octets, mtime):
    with open(chemin, "wb") as f:
        f.write(octets)
    os.utime(chemin, (mtime, mtime))


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    if not shutil.which("syncthing"):
        print("syncthing n'est pas installé : scénario sauté")
        return 77
    binaire = sys.argv[1]
    racine = tempfile.mkdtemp(prefix="sydicardo-synchro-")
    a = Instance(racine, "portable")
    b = Instance(racine, "bureau")
    # Only A dials: both dialling at once sometimes stalls on the handshakes.
    a.configurer(b, f"tcp://127.0.0.1:{b.port}")
    b.configurer(a, "dynamic")
    ok = False
    try:
        b.demarrer()
        a.demarrer()
        attendre(lambda: a.connecte(b) and b.connecte(a), "connexion")

        produits = ["Ramipril 5 mg"]
        communes = [("04/03/2024", f"0{7 + i}:00:00", str(130 + i), str(80 + i), "70", *produits) for i in range(3)]
        sur_a = ("05/03/2024", "07:30:00", "142", "88", "72", *produits)
        sur_b = ("05/03/2024", "08:10:00", "127", "79", "65", *produits)
        nom = "SyDiCardo.dat"
        ja, jb = os.path.join(a.dossier, nom), os.path.join(b.dossier, nom)
        debut = time.time() - 3600
        ecrire(ja, journal(communes), debut)
        a.scanner()
        attendre(lambda: os.path.exists(jb) and octets_de(jb) == octets_de(ja) and b.au_repos(), "première copie")

        # Apart, each side adds its reading; B's is the newer file, so A's becomes the conflict copy.
        a.pause(b, True)
        b.pause(a, True)
        attendre(lambda: not a.connecte(b) and not b.connecte(a), "séparation")
        ecrire(ja, journal(communes + [sur_a]), debut + 60)
        ecrire(jb, journal(communes + [sur_b]), debut + 120)
        a.scanner()
        b.scanner()
        b.pause(a, False)
        a.pause(b, False)
        copies = lambda d: [f for f in os.listdir(d) if ".sync-conflict-" in f]
        attendre(lambda: copies(a.dossier) and copies(b.dossier) and octets_de(ja) == octets_de(jb)
                 and a.au_repos() and b.au_repos(), "copie en conflit")
        print("copie en conflit :", copies(a.dossier)[0])

        # The program, on A's folder: finds the copy, "Importer", then saves.
        env = dict(os.environ, SYDICARDO_SYNCHRO=a.dossier, QT_QPA_PLATFORM="offscreen")
        r = subprocess.run([binaire, "--gtest_filter=Synchronisation.*"], env=env)
        if r.returncode != 0:
            raise SystemExit("le programme n'a pas fusionné la copie")
        finales = lignes(octets_de(ja))
        attendues = {l[:5] for l in communes + [sur_a, sur_b]}
        if set(finales) != attendues or len(finales) != len(attendues):
            raise SystemExit(f"journal après fusion : {finales}")
        if copies(a.dossier):
            raise SystemExit("la copie en conflit est restée à côté du journal")
        if not [f for f in os.listdir(os.path.join(a.dossier, "sauvegardes")) if ".sync-conflict-" in f]:
            raise SystemExit("la copie en conflit n'est pas dans sauvegardes/")
        if [f for f in os.listdir(a.dossier) if f.endswith(".verrou")]:
            raise SystemExit("un verrou est resté dans le dossier synchronisé")

        # The merged journal reaches the other machine, and no new conflict comes of it.
        a.scanner()
        attendre(lambda: octets_de(jb) == octets_de(ja) and not copies(b.dossier) and b.au_repos() and a.au_repos(),
                 "journal fusionné chez B")
        b.scanner()
        if copies(b.dossier) or copies(a.dossier):
            raise SystemExit("une nouvelle copie en conflit est apparue : " + str(copies(a.dossier) + copies(b.dossier)))
        print("fusion synchronisée :", len(finales), "mesures des deux côtés")
        ok = True
    finally:
        a.arreter()
        b.arreter()
        if ok:
            shutil.rmtree(racine, ignore_errors=True)
        else:
            print("dossiers gardés pour examen :", racine)
    return 0


if __name__ == "__main__":
    sys.exit(main())
