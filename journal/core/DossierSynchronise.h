#pragma once

#include <QString>

// The synchronisation tool that carries a folder between machines, as the tool's
// own files in that folder or one above it tell: "Syncthing" (".stfolder"),
// "Nextcloud" (its journal ".sync_*.db" or "._sync_*.db", or ".owncloudsync.log"),
// "Dropbox" (".dropbox" beside ".dropbox.cache/"); an empty text for any other folder.
QString OutilSynchronisation(const QString& dossier);
