<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDlg</name>
    <message>
        <location filename="../src/app/AboutDlg.cpp" line="+14"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Created by the TESK developers</source>
        <translation>Erstellt von den TESK-Entwicklern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Homepage</source>
        <translation>Webseite</translation>
    </message>
</context>
<context>
    <name>ActionDlg</name>
    <message>
        <location filename="../src/inventory/ActionDlg.cpp" line="+26"/>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Action</source>
        <translation>Maßnahme</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Can&apos;t read the entry.</source>
        <translation>Der Eintrag kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>ActionLayout</name>
    <message>
        <location filename="../src/inventory/ActionLayout.ui" line="+11"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Comment</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Finished</source>
        <translation>Erledigt</translation>
    </message>
</context>
<context>
    <name>ArrayCtrl</name>
    <message>
        <location filename="../src/widgets/ArrayCtrl.cpp" line="+360"/>
        <source>Append %s</source>
        <translation>%s anfügen</translation>
    </message>
    <message>
        <location filename="../src/widgets/GridEditing.cpp" line="+58"/>
        <source>row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <location line="+235"/>
        <source>Do you really want to delete the selected %s ?</source>
        <translation>Möchten Sie die Auswahl (%s) wirklich löschen?</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Edit %s</source>
        <translation>%s bearbeiten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete %s	Delete</source>
        <translation>%s löschen	Entf</translation>
    </message>
</context>
<context>
    <name>AttachmentLinks</name>
    <message>
        <location filename="../src/inventory/AttachmentLinks.cpp" line="+21"/>
        <source>The attachments in the server&apos;s database could not be updated for this change; the change itself is saved.</source>
        <translation>Die Anhänge in der Datenbank des Servers konnten für diese Änderung nicht angepasst werden; die Änderung selbst ist gespeichert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The attachments file %1 could not be updated for this change; the change itself is saved.</source>
        <translation>Die Anhangsdatei %1 konnte für diese Änderung nicht angepasst werden; die Änderung selbst ist gespeichert.</translation>
    </message>
</context>
<context>
    <name>AttachmentStore</name>
    <message>
        <location filename="../src/attachments/AttachmentContent.cpp" line="+35"/>
        <source>%1 is not a file.</source>
        <translation>%1 ist keine Datei.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is larger than 50 MB and can&apos;t be attached.</source>
        <translation>%1 ist größer als 50 MB und kann nicht angehängt werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>%1 can&apos;t be read.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../src/attachments/AttachmentStore.cpp" line="+42"/>
        <source>the server&apos;s database</source>
        <translation>der Datenbank des Servers</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The attachments file %1 can&apos;t be read.</source>
        <translation>Die Anhangsdatei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../src/attachments/AttachmentsServerCopy.cpp" line="+306"/>
        <location filename="../src/attachments/AttachmentStore.cpp" line="+2"/>
        <source>The attachments can&apos;t be read from the server&apos;s database.</source>
        <translation>Die Anhänge können nicht aus der Datenbank des Servers gelesen werden.</translation>
    </message>
    <message>
        <location filename="../src/attachments/AttachmentStore.cpp" line="+23"/>
        <location line="+424"/>
        <source>The inventory is not open.</source>
        <translation>Das Inventar ist nicht geöffnet.</translation>
    </message>
    <message>
        <location line="-414"/>
        <source>The attachments file %1 can&apos;t be opened: it is damaged, read-only or not a database file. The inventory itself is not affected.</source>
        <translation>Die Anhangsdatei %1 kann nicht geöffnet werden: Die Datei ist beschädigt, schreibgeschützt oder keine Datenbankdatei. Das Inventar selbst ist nicht betroffen.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The attachments file %1 can&apos;t be written.</source>
        <translation>Die Anhangsdatei %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The attachments&apos; tables can&apos;t be made in the server&apos;s database.</source>
        <translation>Die Tabellen der Anhänge können in der Datenbank des Servers nicht angelegt werden.</translation>
    </message>
    <message>
        <location filename="../src/attachments/AttachmentsServerCopy.cpp" line="-34"/>
        <location filename="../src/attachments/AttachmentStore.cpp" line="+32"/>
        <source>The attachments can&apos;t be read from %1.</source>
        <translation>Die Anhänge können nicht aus %1 gelesen werden.</translation>
    </message>
    <message>
        <location filename="../src/attachments/AttachmentStore.cpp" line="+200"/>
        <source>The attachment&apos;s content is no longer in %1.</source>
        <translation>Der Inhalt des Anhangs ist nicht mehr in %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The attachment&apos;s content in %1 is damaged.</source>
        <translation>Der Inhalt des Anhangs in %1 ist beschädigt.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 can&apos;t be stored in the attachments file %2.</source>
        <translation>%1 kann nicht in der Anhangsdatei %2 gespeichert werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 can&apos;t be stored in the server&apos;s database.</source>
        <translation>%1 kann nicht in der Datenbank des Servers gespeichert werden.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The attachment is no longer there.</source>
        <translation>Der Anhang ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The caption can&apos;t be stored in the attachments file %1.</source>
        <translation>Die Beschriftung kann nicht in der Anhangsdatei %1 gespeichert werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The caption can&apos;t be stored in the server&apos;s database.</source>
        <translation>Die Beschriftung kann nicht in der Datenbank des Servers gespeichert werden.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The board&apos;s attachments can&apos;t be removed from %1.</source>
        <translation>Die Anhänge der Platine können nicht aus %1 entfernt werden.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The entry&apos;s attachments can&apos;t be removed from %1.</source>
        <translation>Die Anhänge des Eintrags können nicht aus %1 entfernt werden.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>The inventory can&apos;t be read.</source>
        <translation>Das Inventar kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The attachments can&apos;t be removed from %1.</source>
        <translation>Die Anhänge können nicht aus %1 entfernt werden.</translation>
    </message>
    <message>
        <location filename="../src/attachments/AttachmentsServerCopy.cpp" line="-4"/>
        <location line="+25"/>
        <source>The server&apos;s database is not open.</source>
        <translation>Die Datenbank des Servers ist nicht geöffnet.</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>The attachments can&apos;t be copied to the server.</source>
        <translation>Die Anhänge können nicht auf den Server kopiert werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+34"/>
        <source>The copy of the attachments was cancelled. Nothing was copied.</source>
        <translation>Das Kopieren der Anhänge wurde abgebrochen. Es wurde nichts kopiert.</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>The attachments can&apos;t be copied to the server: the row %2 of %1 holds a value that the server&apos;s column %3 does not take. Nothing was copied.</source>
        <translation>Die Anhänge können nicht auf den Server kopiert werden: Die Zeile %2 von %1 enthält einen Wert, den die Spalte %3 des Servers nicht annimmt. Es wurde nichts kopiert.</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+7"/>
        <source>The copy of the attachments %1 can&apos;t be written.</source>
        <translation>Die Kopie der Anhänge %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The attachments can&apos;t be copied from the server: the row %2 of %1 holds a value that the copy&apos;s column %3 does not take. Nothing was copied.</source>
        <translation>Die Anhänge können nicht vom Server kopiert werden: Die Zeile %2 von %1 enthält einen Wert, den die Spalte %3 der Kopie nicht annimmt. Es wurde nichts kopiert.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>The attachments can&apos;t be removed from the server&apos;s database.</source>
        <translation>Die Anhänge können nicht aus der Datenbank des Servers entfernt werden.</translation>
    </message>
</context>
<context>
    <name>AttachmentsDlg</name>
    <message>
        <location filename="../src/attachments/AttachmentsDlg.cpp" line="+81"/>
        <location line="+139"/>
        <source>Attachments</source>
        <translation>Anhänge</translation>
    </message>
    <message>
        <location line="-91"/>
        <source>Add…</source>
        <translation>Anfügen…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as…</source>
        <translation>Sichern unter…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caption</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1: no files yet. Add them with &quot;Add…&quot; or drop them here.</source>
        <translation>%1: noch keine Dateien. Mit „Anfügen…“ anfügen oder hier ablegen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: 1 file</source>
        <translation>%1: 1 Datei</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Files…</source>
        <translation>Dateien…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whole folder…</source>
        <translation>Ganzer Ordner…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add files</source>
        <translation>Dateien anfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures and documents (*.jpg *.jpeg *.png *.webp *.pdf *.txt);;All files (*)</source>
        <translation>Bilder und Dokumente (*.jpg *.jpeg *.png *.webp *.pdf *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add a folder</source>
        <translation>Ordner anfügen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Adding files…</source>
        <translation>Dateien werden angefügt…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Adding %1 (%2 of %3)…</source>
        <translation>%1 wird angefügt (%2 von %3)…</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>… and %1 more.</source>
        <translation>… und %1 weitere.</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>There is no folder for a copy to open: %1</source>
        <translation>Es gibt keinen Ordner für die Kopie zum Öffnen: %1</translation>
    </message>
    <message numerus="yes">
        <location line="-113"/>
        <source>%1: %n files</source>
        <translation>
            <numerusform>%1: %n Datei</numerusform>
            <numerusform>%1: %n Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+91"/>
        <source>%n files could not be added:</source>
        <translation>
            <numerusform>%n Datei konnte nicht angefügt werden:</numerusform>
            <numerusform>%n Dateien konnten nicht angefügt werden:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>… and %n more.</source>
        <translation>
            <numerusform>… und %n weitere.</numerusform>
            <numerusform>… und %n weitere.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>A copy of %1 can&apos;t be written to %2.
%3</source>
        <translation>Eine Kopie von %1 kann nicht in %2 geschrieben werden.
%3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is no program to open %1.</source>
        <translation>Es gibt kein Programm, das %1 öffnet.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save as</source>
        <translation>Sichern unter</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 can&apos;t be written.
%2</source>
        <translation>%1 kann nicht geschrieben werden.
%2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remove &quot;%1&quot;?</source>
        <translation>„%1“ entfernen?</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Every attachment belongs to a board or an entry that exists.</source>
        <translation>Jeder Anhang gehört zu einer vorhandenen Platine oder einem vorhandenen Eintrag.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (board %2, entry %3)</source>
        <translation>%1 (Platine %2, Eintrag %3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (board %2)</source>
        <translation>%1 (Platine %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>One attachment belongs to a board or an entry that no longer exists:</source>
        <translation>Ein Anhang gehört zu einer Platine oder einem Eintrag, die es nicht mehr gibt:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 attachments belong to a board or an entry that no longer exists:</source>
        <translation>%1 Anhänge gehören zu einer Platine oder einem Eintrag, die es nicht mehr gibt:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove them?</source>
        <translation>Sollen sie entfernt werden?</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1 can&apos;t be shown: the picture can&apos;t be read.</source>
        <translation>%1 kann nicht angezeigt werden: Das Bild kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Left, Right: the previous, the next picture   1: 100 %   0: fit   wheel, +, -: zoom   Escape: back to the files</source>
        <translation>Links, Rechts: voriges, nächstes Bild   1: 100 %   0: einpassen   Rad, +, -: Zoom   Esc: zurück zu den Dateien</translation>
    </message>
</context>
<context>
    <name>AttachmentsLayout</name>
    <message>
        <location filename="../src/attachments/AttachmentsLayout.ui" line="+17"/>
        <source>Add…</source>
        <translation>Anfügen…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save as…</source>
        <translation>Sichern…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clean up</source>
        <translation>Aufräumen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <location filename="../src/exchange/Backup.cpp" line="+192"/>
        <source>Cannot write in the folder %1: %2
Choose a folder you may write to.</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden: %2
Wählen Sie einen Ordner, in den Sie schreiben dürfen.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The database file %1 does not exist.</source>
        <translation>Die Datenbankdatei %1 existiert nicht.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A copy cannot replace the open database file itself.
Choose another file name.</source>
        <translation>Eine Kopie kann nicht die geöffnete Datenbankdatei selbst ersetzen.
Wählen Sie einen anderen Dateinamen.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cannot read the database file: %1</source>
        <translation>Die Datenbankdatei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot write the copy: %1</source>
        <translation>Die Kopie kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The database file is locked by another program.
Close it and try again.</source>
        <translation>Die Datenbankdatei ist von einem anderen Programm gesperrt.
Schließen Sie es und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The copy failed: %1
Check that the disk has room and that you may write there.</source>
        <translation>Das Kopieren ist fehlgeschlagen: %1
Prüfen Sie, ob auf dem Datenträger Platz ist und Sie dort schreiben dürfen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The copy did not pass the integrity check:
%1</source>
        <translation>Die Kopie hat die Integritätsprüfung nicht bestanden:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot write %1: %2
Choose another file name or folder.</source>
        <translation>%1 kann nicht geschrieben werden: %2
Wählen Sie einen anderen Dateinamen oder Ordner.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not a file.</source>
        <translation>%1 ist keine Datei.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not an SQLite database.</source>
        <translation>%1 ist keine SQLite-Datenbank.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a readable SQLite database: %2</source>
        <translation>%1 ist keine lesbare SQLite-Datenbank: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>table %1</source>
        <translation>Tabelle %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>column %1.%2</source>
        <translation>Spalte %1.%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a TESK database: it lacks %2.</source>
        <translation>%1 ist keine TESK-Datenbank (fehlend: %2).</translation>
    </message>
    <message>
        <location filename="../src/sql/SqlBackup.cpp" line="+31"/>
        <source>out of memory</source>
        <translation>Speicher erschöpft</translation>
    </message>
</context>
<context>
    <name>BackupCommands</name>
    <message>
        <location filename="../src/exchange/BackupCommands.cpp" line="+32"/>
        <source>Back up database</source>
        <translation>Datenbank sichern</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copying the database…</source>
        <translation>Datenbank wird kopiert…</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+48"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>The database could not be backed up.
%1</source>
        <translation>Die Datenbank konnte nicht gesichert werden.
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database was copied to %1.</source>
        <translation>Die Datenbank wurde nach %1 kopiert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its attachments were copied to %1.</source>
        <translation>Ihre Anhänge wurden nach %1 kopiert.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 has no copy of the attachments beside it (%2).
Restore the database alone? The attachments in %3 are kept beside the copy of the open database, not with the restored one.</source>
        <translation>Neben %1 liegt keine Kopie der Anhänge (%2).
Nur die Datenbank wiederherstellen? Die Anhänge in %3 werden neben der Kopie der geöffneten Datenbank aufbewahrt, nicht bei der wiederhergestellten.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Replace everything in the open database with the content of %1?
A copy of the open database is made first.</source>
        <translation>Den gesamten Inhalt der geöffneten Datenbank durch den Inhalt von %1 ersetzen?
Zuvor wird eine Kopie der geöffneten Datenbank erstellt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copying the open database first…</source>
        <translation>Zuerst wird die geöffnete Datenbank kopiert…</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/exchange/ProgressWindow.cpp" line="+38"/>
        <source>Nothing was restored.
%1</source>
        <translation>Es wurde nichts wiederhergestellt.
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The database was restored from %1.
The database as it was before is kept in %2.</source>
        <translation>Die Datenbank wurde aus %1 wiederhergestellt.
Die vorherige Datenbank wird in %2 aufbewahrt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Its attachments as they were before are kept in %1.</source>
        <translation>Ihre vorherigen Anhänge werden in %1 aufbewahrt.</translation>
    </message>
    <message>
        <location filename="../src/exchange/ProgressWindow.cpp" line="-13"/>
        <source>Database files (*.db);;All files (*)</source>
        <translation>Datenbankdateien (*.db);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Restore from backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
</context>
<context>
    <name>BackupPair</name>
    <message>
        <location filename="../src/exchange/BackupPair.cpp" line="+39"/>
        <source>Cannot write in the folder %1: %2</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+14"/>
        <source>A copy cannot replace the attachments file %1 itself.
Choose another file name.</source>
        <translation>Eine Kopie kann nicht die Anhangsdatei %1 selbst ersetzen.
Wählen Sie einen anderen Dateinamen.</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>The copy %1 was made, but %2, the attachments of an older copy of that name, could not be removed; remove it yourself, or it will be restored with the copy.</source>
        <translation>Die Kopie %1 wurde erstellt, aber %2, die Anhänge einer älteren Kopie dieses Namens, konnte nicht entfernt werden; entfernen Sie die Datei selbst, sonst wird sie mit der Kopie wiederhergestellt.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The attachments file %1 could not be copied, so no copy was made.
%2</source>
        <translation>Die Anhangsdatei %1 konnte nicht kopiert werden, daher wurde keine Kopie erstellt.
%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 exists already.</source>
        <translation>%1 ist bereits vorhanden.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cannot write %1: %2
No copy was made; choose another file name or folder.</source>
        <translation>%1 kann nicht geschrieben werden: %2
Es wurde keine Kopie erstellt; wählen Sie einen anderen Dateinamen oder Ordner.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 has no copy of its attachments (%2); nothing was restored.</source>
        <translation>Zu %1 gibt es keine Kopie der Anhänge (%2); es wurde nichts wiederhergestellt.</translation>
    </message>
</context>
<context>
    <name>BoardScan</name>
    <message>
        <location filename="../src/inventory/BoardScan.cpp" line="+34"/>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>board %1</source>
        <translation>Platine %1</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>This board no longer exists.</source>
        <translation>Diese Platine gibt es nicht mehr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This board was changed by another program since you scanned it.</source>
        <translation>Diese Platine wurde seit dem Scannen von einem anderen Programm geändert.</translation>
    </message>
</context>
<context>
    <name>BoardTags</name>
    <message>
        <location filename="../src/exchange/BoardTags.cpp" line="+22"/>
        <source>The pattern needs a place for the number, such as {n} or {n:5}.</source>
        <translation>Das Muster braucht eine Stelle für die Nummer, etwa {n} oder {n:5}.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The pattern may hold only one place for the number.</source>
        <translation>Das Muster darf nur eine Stelle für die Nummer enthalten.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The number&apos;s width must lie between 1 and 18.</source>
        <translation>Die Breite der Nummer muss zwischen 1 und 18 liegen.</translation>
    </message>
    <message>
        <location line="+116"/>
        <location line="+12"/>
        <source>Can&apos;t read the tags: %1</source>
        <translation>Die Kennungen können nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>ChooseBoardDlg</name>
    <message>
        <location filename="../src/inventory/FindBoardDlg.cpp" line="+109"/>
        <source>Boards with the tag %1</source>
        <translation>Platinen mit der Kennung %1</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n boards have the tag %1. Choose one:</source>
        <translation>
            <numerusform>%n Platine hat die Kennung %1. Wählen Sie sie aus:</numerusform>
            <numerusform>%n Platinen haben die Kennung %1. Wählen Sie eine aus:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CollectionFigures</name>
    <message>
        <location filename="../src/statistics/CollectionFigures.cpp" line="+142"/>
        <source>the states</source>
        <translation>Die Zustände</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the boards of a state</source>
        <translation>Die Platinen eines Zustands</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the boards per type</source>
        <translation>Die Platinen je Typ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the boards per manufacturer</source>
        <translation>Die Platinen je Hersteller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the open actions</source>
        <translation>Die offenen Maßnahmen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the entries per month</source>
        <translation>Die Einträge pro Monat</translation>
    </message>
</context>
<context>
    <name>ColorPopup</name>
    <message>
        <location filename="../src/widgets/ColorPusher.cpp" line="+58"/>
        <source>(transparent)</source>
        <translation>(keine Farbe)</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>More...</source>
        <translation>Mehr...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>ColorPusher</name>
    <message>
        <location line="+36"/>
        <location line="+67"/>
        <location line="+21"/>
        <source>(transparent)</source>
        <translation>(keine Farbe)</translation>
    </message>
</context>
<context>
    <name>DatabaseErrorDlg</name>
    <message>
        <location filename="../src/widgets/DatabaseErrorDlg.cpp" line="+14"/>
        <source>Database error</source>
        <translation>Datenbankfehler</translation>
    </message>
</context>
<context>
    <name>DatabaseErrorLayout</name>
    <message>
        <location filename="../src/widgets/DatabaseErrorLayout.ui" line="+20"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>DateFormat</name>
    <message>
        <location filename="../src/sql/DateFormat.cpp" line="+99"/>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>April</source>
        <translatorcomment>same</translatorcomment>
        <translation>April</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>August</source>
        <translatorcomment>same</translatorcomment>
        <translation>August</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translatorcomment>same</translatorcomment>
        <translation>September</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>November</source>
        <translatorcomment>same</translatorcomment>
        <translation>November</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Jan</source>
        <translatorcomment>same</translatorcomment>
        <translation>Jan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Feb</source>
        <translatorcomment>same</translatorcomment>
        <translation>Feb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mar</source>
        <translation>Mär</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apr</source>
        <translatorcomment>same</translatorcomment>
        <translation>Apr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jun</source>
        <translatorcomment>same</translatorcomment>
        <translation>Jun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jul</source>
        <translatorcomment>same</translatorcomment>
        <translation>Jul</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aug</source>
        <translatorcomment>same</translatorcomment>
        <translation>Aug</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sep</source>
        <translatorcomment>same</translatorcomment>
        <translation>Sep</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nov</source>
        <translatorcomment>same</translatorcomment>
        <translation>Nov</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
</context>
<context>
    <name>DbFailure</name>
    <message>
        <location filename="../src/sql/DbFailure.cpp" line="+36"/>
        <source>Another program is using the database file. Close it, then press OK again.</source>
        <translation>Ein anderes Programm verwendet die Datenbankdatei. Schließen Sie es und drücken Sie dann erneut auf OK.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Another program is using the database file. Close it, then try again.</source>
        <translation>Ein anderes Programm verwendet die Datenbankdatei. Schließen Sie es und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Another program is using the database file. Close it, then open the window again.</source>
        <translation>Ein anderes Programm verwendet die Datenbankdatei. Schließen Sie es und öffnen Sie das Fenster dann erneut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database file or its folder is read-only. Allow writing to both, then press OK again.</source>
        <translation>Die Datenbankdatei oder ihr Ordner ist schreibgeschützt. Erlauben Sie das Schreiben in beide und drücken Sie dann erneut auf OK.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database file or its folder is read-only. Allow writing to both, then try again.</source>
        <translation>Die Datenbankdatei oder ihr Ordner ist schreibgeschützt. Erlauben Sie das Schreiben in beide und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database file or its folder is read-only. Allow writing to both, then open the window again.</source>
        <translation>Die Datenbankdatei oder ihr Ordner ist schreibgeschützt. Erlauben Sie das Schreiben in beide und öffnen Sie das Fenster dann erneut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The database file was deleted or replaced while the program was running, so nothing more can be stored in it. Note what you typed, then close the program and start it again.</source>
        <translation>Die Datenbankdatei wurde gelöscht oder ersetzt, während das Programm lief; daher kann nichts mehr darin gespeichert werden. Notieren Sie, was Sie eingegeben haben, schließen Sie dann das Programm und starten Sie es neu.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The disk that holds the database file is full. Free some space on it, then press OK again.</source>
        <translation>Der Datenträger mit der Datenbankdatei ist voll. Geben Sie dort Speicherplatz frei und drücken Sie dann erneut auf OK.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The disk that holds the database file is full. Free some space on it, then try again.</source>
        <translation>Der Datenträger mit der Datenbankdatei ist voll. Geben Sie dort Speicherplatz frei und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The disk that holds the database file is full. Free some space on it, then open the window again.</source>
        <translation>Der Datenträger mit der Datenbankdatei ist voll. Geben Sie dort Speicherplatz frei und öffnen Sie das Fenster dann erneut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The database file cannot be opened. Check that it and its folder are still there and can be written to, then press OK again.</source>
        <translation>Die Datenbankdatei kann nicht geöffnet werden. Prüfen Sie, ob sie und ihr Ordner noch vorhanden und beschreibbar sind, und drücken Sie dann erneut auf OK.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database file cannot be opened. Check that it and its folder are still there and can be written to, then try again.</source>
        <translation>Die Datenbankdatei kann nicht geöffnet werden. Prüfen Sie, ob sie und ihr Ordner noch vorhanden und beschreibbar sind, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database file cannot be opened. Check that it and its folder are still there and can be written to, then open the window again.</source>
        <translation>Die Datenbankdatei kann nicht geöffnet werden. Prüfen Sie, ob sie und ihr Ordner noch vorhanden und beschreibbar sind, und öffnen Sie das Fenster dann erneut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The database file is damaged. Close the program, keep a copy of the file, and restore a backup.</source>
        <translation>Die Datenbankdatei ist beschädigt. Schließen Sie das Programm, bewahren Sie eine Kopie der Datei auf und stellen Sie eine Sicherung wieder her.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You may read this inventory but not change it.</source>
        <translation>Sie dürfen dieses Inventar lesen, aber nicht ändern.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This server only reads: it is a standby. Connect to the primary server (name it first under &quot;Shared inventory…&quot;), then press OK again.</source>
        <translation>Dieser Server kann nur lesen: Er ist ein Standby. Verbinden Sie sich mit dem Primärserver (tragen Sie ihn zuerst unter „Gemeinsames Inventar…“ ein) und drücken Sie dann erneut auf OK.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This server only reads: it is a standby. Connect to the primary server (name it first under &quot;Shared inventory…&quot;), then try again.</source>
        <translation>Dieser Server kann nur lesen: Er ist ein Standby. Verbinden Sie sich mit dem Primärserver (tragen Sie ihn zuerst unter „Gemeinsames Inventar…“ ein) und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This server only reads: it is a standby. Connect to the primary server (name it first under &quot;Shared inventory…&quot;), then open the window again.</source>
        <translation>Dieser Server kann nur lesen: Er ist ein Standby. Verbinden Sie sich mit dem Primärserver (tragen Sie ihn zuerst unter „Gemeinsames Inventar…“ ein) und öffnen Sie das Fenster dann erneut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The connection to the database server was lost while the change was being stored, and whether it was stored is not known yet. Check that the server is running and can be reached, then press OK again. Nothing is written twice: the change is looked for first.</source>
        <translation>Die Verbindung zum Datenbankserver wurde unterbrochen, während die Änderung gespeichert wurde; ob sie gespeichert ist, steht noch nicht fest. Prüfen Sie, ob der Server läuft und erreichbar ist, und drücken Sie dann erneut auf OK. Nichts wird doppelt geschrieben: Zuerst wird nach der Änderung gesucht.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The connection to the database server was lost while the change was being stored, and whether it was stored is not known yet. Check that the server is running and can be reached, then try again. Nothing is written twice: the change is looked for first.</source>
        <translation>Die Verbindung zum Datenbankserver wurde unterbrochen, während die Änderung gespeichert wurde; ob sie gespeichert ist, steht noch nicht fest. Prüfen Sie, ob der Server läuft und erreichbar ist, und versuchen Sie es dann erneut. Nichts wird doppelt geschrieben: Zuerst wird nach der Änderung gesucht.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The connection to the database server was lost while the change was being stored, and whether it was stored is not known yet. Check that the server is running and can be reached, then open the window again. Nothing is written twice: the change is looked for first.</source>
        <translation>Die Verbindung zum Datenbankserver wurde unterbrochen, während die Änderung gespeichert wurde; ob sie gespeichert ist, steht noch nicht fest. Prüfen Sie, ob der Server läuft und erreichbar ist, und öffnen Sie das Fenster dann erneut. Nichts wird doppelt geschrieben: Zuerst wird nach der Änderung gesucht.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The change sent before the connection was lost reached the server and is stored, so it was not written again. Close the window and open it again to see it.</source>
        <translation>Die vor dem Verbindungsabbruch gesendete Änderung hat den Server erreicht und ist gespeichert, daher wurde sie nicht erneut geschrieben. Schließen Sie das Fenster und öffnen Sie es erneut, um sie zu sehen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server did not answer in time or the wait for it was cancelled; what failed was not stored. Check that the server is running and can be reached, then press OK again.</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet, oder das Warten wurde abgebrochen; was fehlgeschlagen ist, wurde nicht gespeichert. Prüfen Sie, ob der Server läuft und erreichbar ist, und drücken Sie dann erneut auf OK.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server did not answer in time or the wait for it was cancelled; what failed was not stored. Check that the server is running and can be reached, then try again.</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet, oder das Warten wurde abgebrochen; was fehlgeschlagen ist, wurde nicht gespeichert. Prüfen Sie, ob der Server läuft und erreichbar ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server did not answer in time or the wait for it was cancelled; what failed was not stored. Check that the server is running and can be reached, then open the window again.</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet, oder das Warten wurde abgebrochen; was fehlgeschlagen ist, wurde nicht gespeichert. Prüfen Sie, ob der Server läuft und erreichbar ist, und öffnen Sie das Fenster dann erneut.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The connection to the database server was lost; what failed was not stored. Check that the server is running and can be reached, then press OK again.</source>
        <translation>Die Verbindung zum Datenbankserver wurde unterbrochen; was fehlgeschlagen ist, wurde nicht gespeichert. Prüfen Sie, ob der Server läuft und erreichbar ist, und drücken Sie dann erneut auf OK.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The connection to the database server was lost; what failed was not stored. Check that the server is running and can be reached, then try again.</source>
        <translation>Die Verbindung zum Datenbankserver wurde unterbrochen; was fehlgeschlagen ist, wurde nicht gespeichert. Prüfen Sie, ob der Server läuft und erreichbar ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The connection to the database server was lost; what failed was not stored. Check that the server is running and can be reached, then open the window again.</source>
        <translation>Die Verbindung zum Datenbankserver wurde unterbrochen; was fehlgeschlagen ist, wurde nicht gespeichert. Prüfen Sie, ob der Server läuft und erreichbar ist, und öffnen Sie das Fenster dann erneut.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The database reported the error below. Correct its cause, then press OK again.</source>
        <translation>Die Datenbank hat den unten stehenden Fehler gemeldet. Beheben Sie die Ursache und drücken Sie dann erneut auf OK.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The database reported the error below. Correct its cause, then try again.</source>
        <translation>Die Datenbank hat den unten stehenden Fehler gemeldet. Beheben Sie die Ursache und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The database reported the error below. Correct its cause, then open the window again.</source>
        <translation>Die Datenbank hat den unten stehenden Fehler gemeldet. Beheben Sie die Ursache und öffnen Sie das Fenster dann erneut.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another user is changing the same data. Wait a moment, then press OK again.</source>
        <translation>Ein anderer Benutzer ändert dieselben Daten. Warten Sie einen Moment und drücken Sie dann erneut auf OK.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Another user is changing the same data. Wait a moment, then try again.</source>
        <translation>Ein anderer Benutzer ändert dieselben Daten. Warten Sie einen Moment und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Another user is changing the same data. Wait a moment, then open the window again.</source>
        <translation>Ein anderer Benutzer ändert dieselben Daten. Warten Sie einen Moment und öffnen Sie das Fenster dann erneut.</translation>
    </message>
</context>
<context>
    <name>EditDate</name>
    <message>
        <location filename="../src/widgets/EditDate.cpp" line="+86"/>
        <source>Choose a date</source>
        <translation>Datum wählen</translation>
    </message>
</context>
<context>
    <name>EditInt</name>
    <message>
        <location line="+212"/>
        <source>Invalid number !</source>
        <translation>Ungültige Zahl!</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <location filename="../src/exchange/ExchangeCommands.cpp" line="+32"/>
        <location line="+35"/>
        <location line="+50"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="-60"/>
        <location line="+38"/>
        <source>Import games</source>
        <translation>Spiele importieren</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Include clones</source>
        <translation>Klone einbeziehen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The database&apos;s games cannot be read: %1
Nothing can be imported now. Close the other programs that use the database and try again.</source>
        <translation>Die Spiele der Datenbank können nicht gelesen werden: %1
Es kann jetzt nichts importiert werden. Schließen Sie die anderen Programme, die die Datenbank verwenden, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Game lists (*.xml *.csv);;XML machine lists (*.xml);;CSV files (*.csv);;All files (*)</source>
        <translation>Spielelisten (*.xml *.csv);;XML-Maschinenlisten (*.xml);;CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Reading %1…</source>
        <translation>%1 wird gelesen…</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Reading %1: %2 MB so far…</source>
        <translation>%1 wird gelesen: bisher %2 MB…</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The game list cannot be imported: %1
Nothing was written. Correct the file or choose another one.</source>
        <translation>Die Spieleliste kann nicht importiert werden: %1
Es wurde nichts geschrieben. Korrigieren Sie die Datei oder wählen Sie eine andere.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Importing games…</source>
        <translation>Spiele werden importiert…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The games could not be written, so nothing was imported.
%1
%2</source>
        <translation>Die Spiele konnten nicht geschrieben werden, daher wurde nichts importiert.
%1
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 manufacturers and %2 games were imported.</source>
        <translation>%1 Hersteller und %2 Spiele wurden importiert.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML files (*.html *.htm)</source>
        <translation>HTML-Dateien (*.html *.htm)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The export failed: %1
The file was not changed. Choose a folder you can write to, or free disk space, and try again.</source>
        <translation>Der Export ist fehlgeschlagen: %1
Die Datei wurde nicht geändert. Wählen Sie einen beschreibbaren Ordner oder geben Sie Speicherplatz frei, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export inventory</source>
        <translation>Inventar exportieren</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Exporting the inventory…</source>
        <translation>Inventar wird exportiert…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The boards could not be read: %1
Nothing was written. Close the other programs that use the database and try again.</source>
        <translation>Die Platinen konnten nicht gelesen werden: %1
Es wurde nichts geschrieben. Schließen Sie die anderen Programme, die die Datenbank verwenden, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>TESK inventory</source>
        <translation>TESK-Inventar</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Export list</source>
        <translation>Liste exportieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pcbs list</source>
        <translation>PCB-Liste</translation>
    </message>
</context>
<context>
    <name>FileCheck</name>
    <message>
        <location filename="../src/widgets/FileWatch.cpp" line="+38"/>
        <source>The database file is damaged: some of what it holds cannot be read correctly, and changes made to it now may be lost.

Make a copy of the file now, before you go on, and keep it:
%1

Then restore your most recent backup of the file.</source>
        <translation>Die Datenbankdatei ist beschädigt: Ein Teil ihres Inhalts kann nicht richtig gelesen werden, und Änderungen, die jetzt vorgenommen werden, können verloren gehen.

Erstellen Sie jetzt, bevor Sie weiterarbeiten, eine Kopie der Datei und bewahren Sie sie auf:
%1

Stellen Sie dann Ihre neueste Sicherung der Datei wieder her.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>

What the check found:
%1</source>
        <translation>

Ergebnis der Prüfung:
%1</translation>
    </message>
</context>
<context>
    <name>FindBoardDlg</name>
    <message>
        <location filename="../src/inventory/FindBoardDlg.cpp" line="-97"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find board</source>
        <translation>Platine suchen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tag</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Can&apos;t read records.</source>
        <translation>Die Datensätze können nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No board has the tag %1.</source>
        <translation>Keine Platine hat die Kennung %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>GameDlg</name>
    <message>
        <location filename="../src/reference/GameDlg.cpp" line="+16"/>
        <source>Games list</source>
        <translation>Spieleliste</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Can&apos;t read the manufacturers.</source>
        <translation>Die Hersteller können nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game name</source>
        <translation>Spielname</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>record</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This manufacturer no longer exists.</source>
        <translation>Diesen Hersteller gibt es nicht mehr.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Entry can&apos;t be added as it already exists in the database.</source>
        <translation>Der Eintrag kann nicht hinzugefügt werden, da er in der Datenbank bereits vorhanden ist.</translation>
    </message>
</context>
<context>
    <name>GameImport</name>
    <message>
        <location filename="../src/exchange/GameImport.cpp" line="+113"/>
        <source>%1 manufacturers and %2 games are new; %3 games already exist and are kept; %4 sets skipped</source>
        <translation>%1 Hersteller und %2 Spiele sind neu; %3 Spiele sind bereits vorhanden und bleiben erhalten; %4 Sets übersprungen</translation>
    </message>
    <message>
        <location filename="../src/exchange/GameListReading.cpp" line="+85"/>
        <source>%1 at line %2, column %3.</source>
        <translation>%1 in Zeile %2, Spalte %3.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>At line %1: a tag, comment or text is longer than %2 bytes, the most one may have.</source>
        <translation>In Zeile %1: Ein Tag, Kommentar oder Text ist länger als %2 Bytes, das zulässige Maximum.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>At line %1: the file declares entities, which a machine list does not have.</source>
        <translation>In Zeile %1: Die Datei deklariert Entitäten, die eine Maschinenliste nicht hat.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>At line %1: the file has more than %2 sets, the most a machine list may have.</source>
        <translation>In Zeile %1: Die Datei hat mehr als %2 Sets, das Maximum für eine Maschinenliste.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>At line %1: a name is longer than %2 bytes, the most one may have.</source>
        <translation>In Zeile %1: Ein Name ist länger als %2 Bytes, das zulässige Maximum.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>A quoted field is not closed in the row starting at line %1.</source>
        <translation>Ein Feld in Anführungszeichen wird im Datensatz ab Zeile %1 nicht geschlossen.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file is not UTF-8 text. Save it from the spreadsheet as CSV in UTF-8.</source>
        <translation>Die Datei ist kein UTF-8-Text. Speichern Sie sie in der Tabellenkalkulation als CSV in UTF-8.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>At line %1: a field is longer than %2 bytes, the most one may have.</source>
        <translation>In Zeile %1: Ein Feld ist länger als %2 Bytes, das zulässige Maximum.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>At line %1: the file has more than %2 rows, the most a game list may have.</source>
        <translation>In Zeile %1: Die Datei hat mehr als %2 Datensätze, das Maximum für eine Spieleliste.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The file %1 cannot be read: %2.</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The file is larger than %1 bytes, the most a game list may have.</source>
        <translation>Die Datei ist größer als %1 Bytes, das Maximum für eine Spieleliste.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reading %1 failed: %2.</source>
        <translation>Das Lesen von %1 ist fehlgeschlagen: %2.</translation>
    </message>
</context>
<context>
    <name>GamesLayout</name>
    <message>
        <location filename="../src/reference/GamesLayout.ui" line="+11"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>InventoryExport</name>
    <message>
        <location filename="../src/exchange/InventoryExport.cpp" line="+121"/>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faults</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Location</source>
        <translation>Lagerort</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Origin</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tag</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last test</source>
        <translation>Letzter Test</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last entry</source>
        <translation>Letzter Eintrag</translation>
    </message>
    <message>
        <location line="+280"/>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Writing %1 failed: %2.</source>
        <translation>Das Schreiben von %1 ist fehlgeschlagen: %2.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The file %1 could not be completed: %2.</source>
        <translation>Die Datei %1 konnte nicht fertiggestellt werden: %2.</translation>
    </message>
</context>
<context>
    <name>Labels</name>
    <message>
        <location filename="../src/exchange/Labels.cpp" line="+78"/>
        <source>A4 3×7, 63.5×38.1 mm</source>
        <translation>A4 3×7 (63,5×38,1 mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A4 3×8, 70×37 mm</source>
        <translation>A4 3×8 (70×37 mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A4 2×7, 99.1×38.1 mm</source>
        <translation>A4 2×7 (99,1×38,1 mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Letter 3×10, 2.625×1 in</source>
        <translation>US-Letter 3×10 (2,625×1 Zoll)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Letter 2×5, 4×2 in</source>
        <translation>US-Letter 2×5 (4×2 Zoll)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Roll 62×29 mm</source>
        <translation>Rolle 62×29 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll 89×36 mm</source>
        <translation>Rolle 89×36 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+20"/>
        <source>Can&apos;t read the boards: %1</source>
        <translation>Die Platinen können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <location line="+253"/>
        <source>No code could be made of the tag %1: %2</source>
        <translation>Aus der Kennung %1 konnte kein Code erzeugt werden: %2</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cannot write %1.</source>
        <translation>%1 kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>LabelsDlg</name>
    <message>
        <location filename="../src/exchange/LabelsDlg.cpp" line="+30"/>
        <source>Stripe in the state&apos;s colour</source>
        <translation>Streifen in der Farbe des Zustands</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Give them tags…</source>
        <translation>Kennungen vergeben…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save as PDF…</source>
        <translation>Als PDF speichern…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Labels</source>
        <translation>Etiketten</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>QR Code</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Data Matrix</source>
        <translatorcomment>same</translatorcomment>
        <translation>Data Matrix</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Code 128</source>
        <translatorcomment>same</translatorcomment>
        <translation>Code 128</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lines beside the code</source>
        <translation>Zeilen neben dem Code</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Manufacturer - game</source>
        <translation>Hersteller - Spiel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tag</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Location</source>
        <translation>Lagerort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Code</source>
        <translatorcomment>same</translatorcomment>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sheet</source>
        <translation>Bogen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page width (mm)</source>
        <translation>Seitenbreite (mm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Page height (mm)</source>
        <translation>Seitenhöhe (mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label width (mm)</source>
        <translation>Etikettenbreite (mm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Label height (mm)</source>
        <translation>Etikettenhöhe (mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left margin (mm)</source>
        <translation>Linker Rand (mm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Top margin (mm)</source>
        <translation>Oberer Rand (mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gap across (mm)</source>
        <translation>Abstand waagrecht (mm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gap down (mm)</source>
        <translation>Abstand senkrecht (mm)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>First free position</source>
        <translation>Erste freie Position</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copies per board</source>
        <translation>Kopien je Platine</translation>
    </message>
    <message>
        <location line="+80"/>
        <location line="+5"/>
        <source>board %1</source>
        <translation>Platine %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>The tag %1 is on %n boards (%2): a scan could not tell them apart.</source>
        <translation>
            <numerusform>Die Kennung %1 steht auf %n Platine (%2): Ein Scan könnte sie nicht unterscheiden.</numerusform>
            <numerusform>Die Kennung %1 steht auf %n Platinen (%2): Ein Scan könnte sie nicht unterscheiden.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+188"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="-147"/>
        <source>No label of this size fits the page with these margins.</source>
        <translation>Mit diesen Rändern passt kein Etikett dieser Größe auf die Seite.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The tag %1 does not fit a Code 128 on this label: choose QR Code or Data Matrix.</source>
        <translation>Die Kennung %1 passt als Code 128 nicht auf dieses Etikett: Wählen Sie QR-Code oder Data Matrix.</translation>
    </message>
    <message numerus="yes">
        <location line="+24"/>
        <source>%1 of the %n boards have no tag and so no code.</source>
        <translation>
            <numerusform>%1 von %n Platine hat keine Kennung und daher keinen Code.</numerusform>
            <numerusform>%1 der %n Platinen haben keine Kennung und daher keinen Code.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The labels could not be printed: %1</source>
        <translation>Die Etiketten konnten nicht gedruckt werden: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The labels could not be printed.
Check the printer and try again.</source>
        <translation>Die Etiketten konnten nicht gedruckt werden.
Prüfen Sie den Drucker und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The labels were not saved.
%1
Choose another file name or folder.</source>
        <translation>Die Etiketten wurden nicht gespeichert.
%1
Wählen Sie einen anderen Dateinamen oder Ordner.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Give them tags</source>
        <translation>Kennungen vergeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern of the new tags ({n} is the number, {n:5} the number with five digits):</source>
        <translation>Muster der neuen Kennungen ({n} ist die Nummer, {n:5} die Nummer mit fünf Stellen):</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Can&apos;t update record.</source>
        <translation>Der Datensatz kann nicht aktualisiert werden.</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n boards were changed or removed meanwhile and got no tag (IDs %1).</source>
        <translation>
            <numerusform>%n Platine wurde inzwischen geändert oder entfernt und hat keine Kennung erhalten (ID %1).</numerusform>
            <numerusform>%n Platinen wurden inzwischen geändert oder entfernt und haben keine Kennung erhalten (IDs %1).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LanguageDlg</name>
    <message>
        <location filename="../src/app/Language.cpp" line="+34"/>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <location filename="../src/app/LanguageDlg.cpp" line="+11"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The language cannot be saved: %1</source>
        <translation>Die Sprache kann nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>LanguageLayout</name>
    <message>
        <location filename="../src/app/LanguageLayout.ui" line="+11"/>
        <source>The new language is used from the next start of TESK on.</source>
        <translation>Die neue Sprache gilt ab dem nächsten Start von TESK.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>LocationDlg</name>
    <message>
        <location filename="../src/reference/LocationDlg.cpp" line="+10"/>
        <source>Location</source>
        <translation>Lagerort</translation>
    </message>
</context>
<context>
    <name>LocationLayout</name>
    <message>
        <location filename="../src/reference/LocationLayout.ui" line="+8"/>
        <source>Location</source>
        <translation>Lagerort</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>LocationsDlg</name>
    <message>
        <location filename="../src/reference/LocationsDlg.cpp" line="+13"/>
        <source>Locations list</source>
        <translation>Lagerorte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Edit location</source>
        <translation>Lagerort bearbeiten</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete location ?</source>
        <translation>Lagerort löschen?</translation>
    </message>
</context>
<context>
    <name>LocationsLayout</name>
    <message>
        <location filename="../src/reference/LocationsLayout.ui" line="+11"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>MakerDlg</name>
    <message>
        <location filename="../src/reference/MakerDlg.cpp" line="+13"/>
        <source>Manufacturers list</source>
        <translation>Herstellerliste</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>NAME</source>
        <translatorcomment>same</translatorcomment>
        <translation>NAME</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>record</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Entry can&apos;t be added as it already exists in the database.</source>
        <translation>Der Eintrag kann nicht hinzugefügt werden, da er in der Datenbank bereits vorhanden ist.</translation>
    </message>
</context>
<context>
    <name>MakersLayout</name>
    <message>
        <location filename="../src/reference/MakersLayout.ui" line="+11"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <location filename="../src/sql/Module.cpp" line="+17"/>
        <source>%1 is missing.</source>
        <translation>%1 fehlt.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 has no entry %2.</source>
        <translation>%1 hat keinen Einsprungpunkt %2.</translation>
    </message>
</context>
<context>
    <name>OriginDlg</name>
    <message>
        <location filename="../src/reference/OriginDlg.cpp" line="+10"/>
        <source>Origin</source>
        <translation>Herkunft</translation>
    </message>
</context>
<context>
    <name>OriginLayout</name>
    <message>
        <location filename="../src/reference/OriginLayout.ui" line="+8"/>
        <source>Name</source>
        <translatorcomment>same</translatorcomment>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Origin</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Comment</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OriginsDlg</name>
    <message>
        <location filename="../src/reference/OriginsDlg.cpp" line="+13"/>
        <source>Origins list</source>
        <translation>Herkunftsliste</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Name</source>
        <translatorcomment>same</translatorcomment>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Origin</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comment</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>New origin</source>
        <translation>Neue Herkunft</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Edit origin</source>
        <translation>Herkunft bearbeiten</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Delete origin ?</source>
        <translation>Herkunft löschen?</translation>
    </message>
</context>
<context>
    <name>OriginsLayout</name>
    <message>
        <location filename="../src/reference/OriginsLayout.ui" line="+11"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PartFile</name>
    <message>
        <location filename="../src/exchange/PartFile.cpp" line="+48"/>
        <source>Cannot write in the folder %1: %2</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot write %1.</source>
        <translation>%1 kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>PcbDlg</name>
    <message>
        <location filename="../src/inventory/PcbDlg.cpp" line="+31"/>
        <source>Can&apos;t read the analyses and actions.</source>
        <translation>Die Analysen und Maßnahmen können nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Pcb</source>
        <translation>PCB</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t read the games.</source>
        <translation>Die Spiele können nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Can&apos;t read the types.</source>
        <translation>Die Typen können nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can&apos;t read the states.</source>
        <translation>Die Zustände können nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>Not selected</source>
        <translation>Nicht ausgewählt</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Can&apos;t read the locations.</source>
        <translation>Die Lagerorte können nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Can&apos;t read the origins.</source>
        <translation>Die Herkünfte können nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>This game no longer exists.</source>
        <translation>Dieses Spiel gibt es nicht mehr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This type no longer exists.</source>
        <translation>Diesen Typ gibt es nicht mehr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This state no longer exists.</source>
        <translation>Diesen Zustand gibt es nicht mehr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This location no longer exists.</source>
        <translation>Diesen Lagerort gibt es nicht mehr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This origin no longer exists.</source>
        <translation>Diese Herkunft gibt es nicht mehr.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Can&apos;t insert record.</source>
        <translation>Der Datensatz kann nicht eingefügt werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Can&apos;t read the board.</source>
        <translation>Die Platine kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+33"/>
        <location filename="../src/inventory/PcbTreeCommands.cpp" line="+40"/>
        <source>This board no longer exists.</source>
        <translation>Diese Platine gibt es nicht mehr.</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>This board was changed by another program since you opened it.</source>
        <translation>Diese Platine wurde seit dem Öffnen von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Can&apos;t update record.</source>
        <translation>Der Datensatz kann nicht aktualisiert werden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>New PCB</source>
        <translation>Neues PCB</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+26"/>
        <source>Edit PCB</source>
        <translation>PCB bearbeiten</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Can&apos;t read the fault kinds.</source>
        <translation>Die Fehlerarten können nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="-213"/>
        <location line="+295"/>
        <source>Analysis &amp; Actions</source>
        <translation>Analysen &amp; Maßnahmen</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Add analysis</source>
        <translation>Analyse hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Link an action</source>
        <translation>Maßnahme verknüpfen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Attachments…</source>
        <translation>Anhänge…</translation>
    </message>
    <message>
        <location filename="../src/inventory/PcbTreeCommands.cpp" line="+14"/>
        <source>This entry no longer exists.</source>
        <translation>Diesen Eintrag gibt es nicht mehr.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>This entry was changed by another program since you opened it.</source>
        <translation>Dieser Eintrag wurde seit dem Öffnen von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Delete entry ?</source>
        <translation>Eintrag löschen?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>This entry can&apos;t be removed: an action is now linked under it.</source>
        <translation>Dieser Eintrag kann nicht entfernt werden: Inzwischen hängt eine Maßnahme darunter.</translation>
    </message>
</context>
<context>
    <name>PcbFaultDlg</name>
    <message>
        <location filename="../src/reference/PcbFaultDlg.cpp" line="+10"/>
        <source>PCB Fault</source>
        <translation>PCB-Fehler</translation>
    </message>
</context>
<context>
    <name>PcbFaultsLayout</name>
    <message>
        <location filename="../src/reference/PcbFaultsLayout.ui" line="+11"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PcbLayout</name>
    <message>
        <location filename="../src/inventory/PcbLayout.ui" line="+8"/>
        <source>Tested last</source>
        <translation>Letzter Test</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Origin</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tag</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fault(s)</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Location</source>
        <translation>Lagerort</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PcbStateDlg</name>
    <message>
        <location filename="../src/reference/PcbStateDlg.cpp" line="+40"/>
        <source>PCB State</source>
        <translation>PCB-Zustand</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Can&apos;t read records.</source>
        <translation>Die Datensätze können nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Can&apos;t update record.</source>
        <translation>Der Datensatz kann nicht aktualisiert werden.</translation>
    </message>
</context>
<context>
    <name>PcbStatesLayout</name>
    <message>
        <location filename="../src/reference/PcbStatesLayout.ui" line="+8"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PcbTypeDlg</name>
    <message>
        <location filename="../src/reference/PcbTypeDlg.cpp" line="+10"/>
        <source>PCB Type</source>
        <translation>PCB-Typ</translation>
    </message>
</context>
<context>
    <name>PcbTypesLayout</name>
    <message>
        <location filename="../src/reference/PcbTypesLayout.ui" line="+11"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PcbsDlg</name>
    <message>
        <location filename="../src/inventory/PcbsDlg.cpp" line="+31"/>
        <source>Pcbs list</source>
        <translation>PCB-Liste</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tag</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Location</source>
        <translation>Lagerort</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Can&apos;t read records.</source>
        <translation>Die Datensätze können nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Do you want to create an initial analysis ?</source>
        <translation>Möchten Sie eine erste Analyse anlegen?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Delete PCB ?</source>
        <translation>PCB löschen?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Can&apos;t delete record.</source>
        <translation>Der Datensatz kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Report…</source>
        <translation>Bericht…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Labels…</source>
        <translation>Etiketten…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Labels for the list…</source>
        <translation>Etiketten für die Liste…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export list…</source>
        <translation>Liste exportieren…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Attachments…</source>
        <translation>Anhänge…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Find board…</source>
        <translation>Platine suchen…</translation>
    </message>
</context>
<context>
    <name>PcbsLayout</name>
    <message>
        <location filename="../src/inventory/PcbsLayout.ui" line="+8"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fault(s)</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <location filename="../src/widgets/Prompts.cpp" line="+22"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>RefGrid</name>
    <message>
        <location filename="../src/reference/RefChecks.cpp" line="+102"/>
        <location filename="../src/reference/RefGrid.cpp" line="+20"/>
        <source>Entry can&apos;t be deleted, at least one record is using it.</source>
        <translation>Der Eintrag kann nicht gelöscht werden, da mindestens ein Datensatz ihn verwendet.</translation>
    </message>
    <message>
        <location filename="../src/reference/RefGrid.cpp" line="+17"/>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
</context>
<context>
    <name>RefWrites</name>
    <message>
        <location filename="../src/reference/RefWrites.cpp" line="+29"/>
        <source>The database did not accept the change.</source>
        <translation>Die Datenbank hat die Änderung nicht angenommen.</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Can&apos;t read the record.</source>
        <translation>Der Datensatz kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>This record no longer exists.</source>
        <translation>Diesen Datensatz gibt es nicht mehr.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This record was changed by another program since you opened it.</source>
        <translation>Dieser Datensatz wurde seit dem Öffnen von einem anderen Programm geändert.</translation>
    </message>
</context>
<context>
    <name>ReloadBar</name>
    <message>
        <location filename="../src/inventory/ReloadBar.cpp" line="+15"/>
        <source>Another user has changed the boards.</source>
        <translation>Ein anderer Benutzer hat die Platinen geändert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../src/exchange/Report.cpp" line="+140"/>
        <source>analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>action, open</source>
        <translation>Maßnahme, offen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>action, finished</source>
        <translation>Maßnahme, erledigt</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+4"/>
        <source>Can&apos;t read the board: %1</source>
        <translation>Die Platine kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The board is no longer in the database.</source>
        <translation>Die Platine ist nicht mehr in der Datenbank.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Can&apos;t read the fault kinds: %1</source>
        <translation>Die Fehlerarten können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+7"/>
        <source>Can&apos;t read the board&apos;s analyses and actions: %1</source>
        <translation>Die Analysen und Maßnahmen der Platine können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faults</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Location</source>
        <translation>Lagerort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Origin</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tag</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last test</source>
        <translation>Letzter Test</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Analysis &amp; Actions</source>
        <translation>Analysen &amp; Maßnahmen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No entries.</source>
        <translation>Keine Einträge.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The attachments could not be read: %1</source>
        <translation>Die Anhänge konnten nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>ReportDlg</name>
    <message>
        <location filename="../src/exchange/ReportDlg.cpp" line="+17"/>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save as PDF…</source>
        <translation>Als PDF speichern…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The page could not be printed: %1</source>
        <translation>Die Seite konnte nicht gedruckt werden: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The page could not be printed.
Check the printer and try again.</source>
        <translation>Die Seite konnte nicht gedruckt werden.
Prüfen Sie den Drucker und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cannot write the PDF file: %1</source>
        <translation>Die PDF-Datei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot write the PDF file.</source>
        <translation>Die PDF-Datei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The report was not saved.
%1
Choose another file name or folder.</source>
        <translation>Der Bericht wurde nicht gespeichert.
%1
Wählen Sie einen anderen Dateinamen oder Ordner.</translation>
    </message>
</context>
<context>
    <name>Restore</name>
    <message>
        <location filename="../src/exchange/Restore.cpp" line="+84"/>
        <source>Cannot write in the folder %1: %2</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The file %1 cannot be made.</source>
        <translation>Die Datei %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file %1 cannot be written.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Nothing was restored: the copy of the attachments is damaged (%1).</source>
        <translation>Es wurde nichts wiederhergestellt: Die Kopie der Anhänge ist beschädigt (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing was restored: the copy is damaged (%1).</source>
        <translation>Es wurde nichts wiederhergestellt: Die Kopie ist beschädigt (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing was restored: in the copy %1, %2 is not a table of stored values.</source>
        <translation>Es wurde nichts wiederhergestellt: In der Kopie %1 ist %2 keine Tabelle gespeicherter Werte.</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%n trigger(s)</source>
        <translation>
            <numerusform>%n Trigger</numerusform>
            <numerusform>%n Trigger</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n view(s)</source>
        <translation>
            <numerusform>%n Sicht</numerusform>
            <numerusform>%n Sichten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n table(s)</source>
        <translation>
            <numerusform>%n Tabelle</numerusform>
            <numerusform>%n Tabellen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n index(es)</source>
        <translation>
            <numerusform>%n Index</numerusform>
            <numerusform>%n Indizes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n Spalte</numerusform>
            <numerusform>%n Spalten</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Left out of the copy, as the program does not use them: %1.</source>
        <translation>Nicht in die Kopie übernommen, da das Programm sie nicht verwendet: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Left out of the copy of the attachments, as the program does not use them: %1.</source>
        <translation>Nicht in die Kopie der Anhänge übernommen, da das Programm sie nicht verwendet: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Left out of the database file, as the program does not use them: %1.</source>
        <translation>Nicht in die Datenbankdatei übernommen, da das Programm sie nicht verwendet: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Left out of the attachments file, as the program does not use them: %1.</source>
        <translation>Nicht in die Anhangsdatei übernommen, da das Programm sie nicht verwendet: %1.</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>No database is open.</source>
        <translation>Es ist keine Datenbank geöffnet.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is the open database file itself.
Choose a backup copy.</source>
        <translation>%1 ist die geöffnete Datenbankdatei selbst.
Wählen Sie eine Sicherungskopie.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is the open attachments file itself.
Choose a backup copy.</source>
        <translation>%1 ist die geöffnete Anhangsdatei selbst.
Wählen Sie eine Sicherungskopie.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The attachments file %1 is in use by another program; nothing was restored.
Close that program and try again.</source>
        <translation>Die Anhangsdatei %1 wird von einem anderen Programm verwendet; es wurde nichts wiederhergestellt.
Schließen Sie dieses Programm und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+79"/>
        <source>Cannot write %1: %2
Nothing was restored.</source>
        <translation>%1 kann nicht geschrieben werden: %2
Es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>The copy cannot be read into a new database (%1); nothing was restored.</source>
        <translation>Die Kopie kann nicht in eine neue Datenbank gelesen werden (%1); es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The copy of the attachments cannot be read into a new file (%1); nothing was restored.</source>
        <translation>Die Kopie der Anhänge kann nicht in eine neue Datei gelesen werden (%1); es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The open database could not be copied first, so nothing was restored.
%1</source>
        <translation>Die geöffnete Datenbank konnte nicht zuerst kopiert werden, daher wurde nichts wiederhergestellt.
%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 exists already; nothing was restored.</source>
        <translation>%1 ist bereits vorhanden; es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The open attachments file could not be copied first, so nothing was restored.
%1</source>
        <translation>Die geöffnete Anhangsdatei konnte nicht zuerst kopiert werden, daher wurde nichts wiederhergestellt.
%1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The database file is locked by another program; nothing was restored.
Close that program and try again.</source>
        <translation>Die Datenbankdatei ist von einem anderen Programm gesperrt; es wurde nichts wiederhergestellt.
Schließen Sie dieses Programm und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The restore failed (%1); the open database is as it was.</source>
        <translation>Die Wiederherstellung ist fehlgeschlagen (%1); die geöffnete Datenbank ist unverändert.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The restored database did not pass the integrity check (%1), and the database as it was could not be put back: restore %2 with &quot;Restore from backup…&quot;.</source>
        <translation>Die wiederhergestellte Datenbank hat die Integritätsprüfung nicht bestanden (%1), und die vorherige Datenbank konnte nicht wieder eingesetzt werden: Stellen Sie %2 mit „Aus Sicherung wiederherstellen…“ wieder her.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nothing was restored: the restored database did not pass the integrity check (%1), so the database as it was was put back.</source>
        <translation>Es wurde nichts wiederhergestellt: Die wiederhergestellte Datenbank hat die Integritätsprüfung nicht bestanden (%1), daher wurde die vorherige Datenbank zurückgesetzt.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The attachments of the copy could not take their place (%1): the next start puts them in place.</source>
        <translation>Die Anhänge der Kopie konnten nicht an ihren Platz gebracht werden (%1): Der nächste Start holt das nach.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The attachments file %1 could not be set aside (%2): its attachments belong to the database as it was and may show on the wrong boards. The next start sets it aside; do not open any attachments before.</source>
        <translation>Die Anhangsdatei %1 konnte nicht beiseitegelegt werden (%2): Ihre Anhänge gehören zur vorherigen Datenbank und erscheinen möglicherweise bei den falschen Platinen. Der nächste Start legt sie beiseite; öffnen Sie bis dahin keine Anhänge.</translation>
    </message>
    <message>
        <location filename="../src/exchange/RestoreRecord.cpp" line="+120"/>
        <source>The restore from %1 was cut short before it changed anything: the database and its attachments are as they were.</source>
        <translation>Die Wiederherstellung aus %1 wurde abgebrochen, bevor sie etwas geändert hat: Die Datenbank und ihre Anhänge sind unverändert.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The restore from %1 was cut short and could not be finished: the database and its attachments may not belong together. Restore %1 again with &quot;Restore from backup…&quot;.</source>
        <translation>Die Wiederherstellung aus %1 wurde abgebrochen und konnte nicht abgeschlossen werden: Die Datenbank und ihre Anhänge passen möglicherweise nicht zusammen. Stellen Sie %1 mit „Aus Sicherung wiederherstellen…“ erneut wieder her.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The restore from %1 was cut short and could not be finished: the database and its attachments may not belong together. Restore %2 (the database as it was before) with &quot;Restore from backup…&quot;.</source>
        <translation>Die Wiederherstellung aus %1 wurde abgebrochen und konnte nicht abgeschlossen werden: Die Datenbank und ihre Anhänge passen möglicherweise nicht zusammen. Stellen Sie %2 (die Datenbank im vorherigen Zustand) mit „Aus Sicherung wiederherstellen…“ wieder her.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>A restore was cut short and its record %1 cannot be read: the database and its attachments may not belong together. Restore the newest TESK-before-restore-… copy with &quot;Restore from backup…&quot;.</source>
        <translation>Eine Wiederherstellung wurde abgebrochen, und ihr Protokoll %1 kann nicht gelesen werden: Die Datenbank und ihre Anhänge passen möglicherweise nicht zusammen. Stellen Sie die neueste Kopie TESK-before-restore-… mit „Aus Sicherung wiederherstellen…“ wieder her.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The restore from %1 was cut short after the restored database failed its check; the database as it was has been put back.</source>
        <translation>Die Wiederherstellung aus %1 wurde abgebrochen, nachdem die wiederhergestellte Datenbank die Prüfung nicht bestanden hat; die vorherige Datenbank wurde wieder eingesetzt.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The restore from %1 was cut short; it has now been finished. The database as it was before is kept in %2.</source>
        <translation>Die Wiederherstellung aus %1 wurde abgebrochen; sie ist jetzt abgeschlossen. Die vorherige Datenbank wird in %2 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>SearchNotesDlg</name>
    <message>
        <location filename="../src/search/SearchNotesDlg.cpp" line="+109"/>
        <source>Search notes</source>
        <translation>Notizen durchsuchen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PCB</source>
        <translation>PCB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tag</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Can&apos;t read the games.</source>
        <translation>Die Spiele können nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Reading notes…</source>
        <translation>Notizen werden gelesen…</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+95"/>
        <source>Type the words to look for.</source>
        <translation>Geben Sie die gesuchten Wörter ein.</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>Can&apos;t read the notes.</source>
        <translation>Die Notizen können nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>1 match</source>
        <translation>1 Treffer</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n matches</source>
        <translation>
            <numerusform>%n Treffer</numerusform>
            <numerusform>%n Treffer</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchNotesLayout</name>
    <message>
        <location filename="../src/search/SearchNotesLayout.ui" line="+8"/>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open actions only</source>
        <translation>Nur offene Maßnahmen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ServerBackup</name>
    <message>
        <location filename="../src/exchange/ServerBackup.cpp" line="+64"/>
        <location line="+27"/>
        <source>The server&apos;s table %1 cannot be read: %2</source>
        <translation>Die Tabelle %1 des Servers kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+18"/>
        <source>The copy&apos;s table %1 cannot be written: %2</source>
        <translation>Die Tabelle %1 der Kopie kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The server&apos;s tables cannot be read: %1</source>
        <translation>Die Tabellen des Servers können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Cannot write the copy %1.</source>
        <translation>Die Kopie %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The copy&apos;s tables could not be made: %1</source>
        <translation>Die Tabellen der Kopie konnten nicht angelegt werden: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+4"/>
        <source>The copy could not be started: %1</source>
        <translation>Die Kopie konnte nicht begonnen werden: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The copy could not be written: %1
Check that the disk has room and that you may write there.</source>
        <translation>Die Kopie konnte nicht geschrieben werden: %1
Prüfen Sie, ob auf dem Datenträger Platz ist und Sie dort schreiben dürfen.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cannot write %1: %2
Choose another file name or folder.</source>
        <translation>%1 kann nicht geschrieben werden: %2
Wählen Sie einen anderen Dateinamen oder Ordner.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The copy %1 was made, but %2, the attachments of an older copy of that name, could not be removed; remove it yourself, or it will be restored with the copy.</source>
        <translation>Die Kopie %1 wurde erstellt, aber %2, die Anhänge einer älteren Kopie dieses Namens, konnte nicht entfernt werden; entfernen Sie die Datei selbst, sonst wird sie mit der Kopie wiederhergestellt.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cannot write %1: %2
No copy was made; choose another file name or folder.</source>
        <translation>%1 kann nicht geschrieben werden: %2
Es wurde keine Kopie erstellt; wählen Sie einen anderen Dateinamen oder Ordner.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+23"/>
        <source>No server database is open.</source>
        <translation>Es ist keine Serverdatenbank geöffnet.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The server&apos;s attachments cannot be read: %1</source>
        <translation>Die Anhänge des Servers können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 has no copy of its attachments (%2); nothing was restored.</source>
        <translation>Zu %1 gibt es keine Kopie der Anhänge (%2); es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot read %1.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The server&apos;s rows could not be copied first, so nothing was restored.
%1</source>
        <translation>Die Zeilen des Servers konnten nicht zuerst kopiert werden, daher wurde nichts wiederhergestellt.
%1</translation>
    </message>
</context>
<context>
    <name>ServerCommands</name>
    <message>
        <location filename="../src/exchange/ServerCommands.cpp" line="+33"/>
        <location line="+37"/>
        <source>Nothing was copied.
%1</source>
        <translation>Es wurde nichts kopiert.
%1</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Nothing was copied: in %1, %2 is not a table of stored values.</source>
        <translation>Es wurde nichts kopiert: In %1 ist %2 keine Tabelle gespeicherter Werte.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was copied: %1 is damaged (%2).</source>
        <translation>Es wurde nichts kopiert: %1 ist beschädigt (%2).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copying the inventory to the server…</source>
        <translation>Inventar wird auf den Server kopiert…</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+30"/>
        <location line="+49"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>The inventory was copied to the server (1 row).</source>
        <translation>Das Inventar wurde auf den Server kopiert (1 Zeile).</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>The inventory was copied to the server (%n rows).</source>
        <translation>
            <numerusform>Das Inventar wurde auf den Server kopiert (%n Zeile).</numerusform>
            <numerusform>Das Inventar wurde auf den Server kopiert (%n Zeilen).</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Back up database</source>
        <translation>Datenbank sichern</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copying the server&apos;s rows…</source>
        <translation>Zeilen des Servers werden kopiert…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The database could not be backed up.
%1</source>
        <translation>Die Datenbank konnte nicht gesichert werden.
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database was copied to %1.</source>
        <translation>Die Datenbank wurde nach %1 kopiert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Its attachments were copied to %1.</source>
        <translation>Ihre Anhänge wurden nach %1 kopiert.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 has no copy of the attachments beside it (%2).
Restore the database alone? The server&apos;s attachments are kept beside the copy of the server&apos;s rows, not with the restored ones.</source>
        <translation>Neben %1 liegt keine Kopie der Anhänge (%2).
Nur die Datenbank wiederherstellen? Die Anhänge des Servers werden neben der Kopie der Serverzeilen aufbewahrt, nicht bei den wiederhergestellten.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nothing was restored.
The server&apos;s attachments cannot be read: %1</source>
        <translation>Es wurde nichts wiederhergestellt.
Die Anhänge des Servers können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Replace every row of the server database with the content of %1?
A copy of the server&apos;s rows is made first.</source>
        <translation>Alle Zeilen der Serverdatenbank durch den Inhalt von %1 ersetzen?
Zuvor wird eine Kopie der Serverzeilen erstellt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Restoring the server database…</source>
        <translation>Serverdatenbank wird wiederhergestellt…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Nothing was restored.
%1</source>
        <translation>Es wurde nichts wiederhergestellt.
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server database was restored from %1.
Its rows as they were before are kept in %2.</source>
        <translation>Die Serverdatenbank wurde aus %1 wiederhergestellt.
Ihre vorherigen Zeilen werden in %2 aufbewahrt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Its attachments as they were before are kept in %1.</source>
        <translation>Ihre vorherigen Anhänge werden in %1 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>ServerConfig</name>
    <message>
        <location filename="../src/app/ServerConfig.cpp" line="+33"/>
        <source>The connection string cannot be read: %1</source>
        <translation>Die Verbindungszeichenfolge kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>The connection string must be one line.</source>
        <translation>Die Verbindungszeichenfolge muss einzeilig sein.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A password is not written into TESK.ini.</source>
        <translation>Ein Passwort wird nicht in TESK.ini geschrieben.</translation>
    </message>
    <message>
        <location line="+189"/>
        <source>(a connection string that cannot be read)</source>
        <translation>(eine nicht lesbare Verbindungszeichenfolge)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(not shown without the PostgreSQL client library)</source>
        <translation>(ohne die PostgreSQL-Clientbibliothek nicht angezeigt)</translation>
    </message>
</context>
<context>
    <name>ServerCopy</name>
    <message>
        <location filename="../src/exchange/ServerCopy.cpp" line="+72"/>
        <source>no value, where the key belongs</source>
        <translation>kein Wert, wo der Schlüssel stehen muss</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>binary data (%1 bytes)</source>
        <translation>Binärdaten (%1 Bytes)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the number %1, where a whole number belongs</source>
        <translation>die Zahl %1, wo eine ganze Zahl stehen muss</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the text &quot;%1&quot;, where a whole number belongs</source>
        <translation>der Text „%1“, wo eine ganze Zahl stehen muss</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>text that is not valid UTF-8 or holds a NUL character</source>
        <translation>Text, der kein gültiges UTF-8 ist oder ein NUL-Zeichen enthält</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&quot;%1&quot;, which is not a date (year-month-day)</source>
        <translation>„%1“, was kein Datum ist (Jahr-Monat-Tag)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&quot;%1&quot;, which is not a date and time</source>
        <translation>„%1“, was kein Datum mit Uhrzeit ist</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>No database file and server database are open.</source>
        <translation>Weder eine Datenbankdatei noch eine Serverdatenbank ist geöffnet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tables could not be made on the server: %1</source>
        <translation>Die Tabellen konnten auf dem Server nicht angelegt werden: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+134"/>
        <location line="+46"/>
        <source>The table %1 of the file cannot be read: %2</source>
        <translation>Die Tabelle %1 der Datei kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="-169"/>
        <location line="+8"/>
        <source>The server refused to start the copy: %1</source>
        <translation>Der Server hat den Beginn der Kopie abgelehnt: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The server did not store the rows: %1</source>
        <translation>Der Server hat die Zeilen nicht gespeichert: %1</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>The server&apos;s table %1 cannot be read: %2</source>
        <translation>Die Tabelle %1 des Servers kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server database already holds 1 board. An inventory is copied only into a database without boards.</source>
        <translation>Die Serverdatenbank enthält bereits 1 Platine. Ein Inventar wird nur in eine Datenbank ohne Platinen kopiert.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>The server database already holds %n boards. An inventory is copied only into a database without boards.</source>
        <translation>
            <numerusform>Die Serverdatenbank enthält bereits %n Platine. Ein Inventar wird nur in eine Datenbank ohne Platinen kopiert.</numerusform>
            <numerusform>Die Serverdatenbank enthält bereits %n Platinen. Ein Inventar wird nur in eine Datenbank ohne Platinen kopiert.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The server database already holds rows in %1. An inventory is copied only into an empty database.</source>
        <translation>Die Serverdatenbank enthält bereits Zeilen in %1. Ein Inventar wird nur in eine leere Datenbank kopiert.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The server&apos;s rows of %1 could not be removed: %2</source>
        <translation>Die Zeilen von %1 auf dem Server konnten nicht entfernt werden: %2</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The row of %1 with ID %2 holds in %3 %4, which the server&apos;s column does not take.</source>
        <translation>Die Zeile von %1 mit ID %2 enthält in %3 einen Wert, den die Spalte des Servers nicht annimmt: %4.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The server refused the rows of %1: %2</source>
        <translation>Der Server hat die Zeilen von %1 abgelehnt: %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The key of %1 could not be moved past the copied rows: %2</source>
        <translation>Der Schlüssel von %1 konnte nicht hinter die kopierten Zeilen gesetzt werden: %2</translation>
    </message>
</context>
<context>
    <name>ServerWaitBox</name>
    <message>
        <location filename="../src/widgets/ServerWait.cpp" line="+45"/>
        <location line="+3"/>
        <source>Waiting for the server…</source>
        <translation>Warten auf den Server…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SharedInventoryDlg</name>
    <message>
        <location filename="../src/app/SharedInventoryDlg.cpp" line="+35"/>
        <source>Shared inventory</source>
        <translation>Gemeinsames Inventar</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The &quot;server&quot; line of %1 is not shown here.
%2
OK replaces it with the server of this form.</source>
        <translation>Die Zeile „server“ von %1 wird hier nicht angezeigt.
%2
OK ersetzt sie durch den Server dieses Formulars.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Enter the database&apos;s name.</source>
        <translation>Geben Sie den Namen der Datenbank ein.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The port is a number from 1 to 65535.</source>
        <translation>Der Port ist eine Zahl von 1 bis 65535.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Connected to %1.</source>
        <translation>Verbunden mit %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Can&apos;t connect to %1:
%2</source>
        <translation>Keine Verbindung zu %1 möglich:
%2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The password could not be saved.
%1</source>
        <translation>Das Passwort konnte nicht gespeichert werden.
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+10"/>
        <source>TESK.ini could not be written.
%1</source>
        <translation>TESK.ini konnte nicht geschrieben werden.
%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>TESK uses the new database from its next start on. Restart TESK now?</source>
        <translation>TESK verwendet die neue Datenbank ab dem nächsten Start. TESK jetzt neu starten?</translation>
    </message>
</context>
<context>
    <name>SharedInventoryLayout</name>
    <message>
        <location filename="../src/app/SharedInventoryLayout.ui" line="+8"/>
        <source>Host</source>
        <translatorcomment>same</translatorcomment>
        <translation>Host</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port</source>
        <translatorcomment>same</translatorcomment>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SSL mode</source>
        <translation>SSL</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Read from a standby when there is one</source>
        <translation>Vom Standby lesen, wenn vorhanden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Test connection</source>
        <translation>Verbindungstest</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use this computer&apos;s file</source>
        <translation>Lokale Datei verwenden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy this inventory to the server…</source>
        <translation>Dieses Inventar auf den Server kopieren…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <location filename="../src/app/SingleInstance.cpp" line="+144"/>
        <source>TESK is already running on this file (by user %1, process %2).</source>
        <translation>TESK läuft bereits mit dieser Datei (Benutzer %1, Prozess %2).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>TESK is already running on this file.</source>
        <translation>TESK läuft bereits mit dieser Datei.</translation>
    </message>
</context>
<context>
    <name>SqlArray</name>
    <message>
        <location filename="../src/inventory/PcbTreeCommands.cpp" line="+5"/>
        <location filename="../src/reference/RefGrid.cpp" line="-12"/>
        <location filename="../src/widgets/SqlArray.cpp" line="+295"/>
        <source>Can&apos;t delete record.</source>
        <translation>Der Datensatz kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <location line="-32"/>
        <location filename="../src/reference/RefWrites.cpp" line="+7"/>
        <location filename="../src/widgets/SqlArray.cpp" line="-14"/>
        <source>Can&apos;t update record.</source>
        <translation>Der Datensatz kann nicht aktualisiert werden.</translation>
    </message>
    <message>
        <location filename="../src/widgets/SqlArray.cpp" line="-224"/>
        <source>record</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Insert %s</source>
        <translation>%s einfügen</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Can&apos;t read records.</source>
        <translation>Die Datensätze können nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../src/inventory/PcbTreeCommands.cpp" line="-57"/>
        <location line="+29"/>
        <location filename="../src/widgets/SqlArray.cpp" line="+97"/>
        <source>Can&apos;t insert record.</source>
        <translation>Der Datensatz kann nicht eingefügt werden.</translation>
    </message>
    <message>
        <location filename="../src/widgets/SqlArray.cpp" line="+33"/>
        <source>This record no longer exists.</source>
        <translation>Diesen Datensatz gibt es nicht mehr.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This record was changed by another program since you opened it.</source>
        <translation>Dieser Datensatz wurde seit dem Öffnen von einem anderen Programm geändert.</translation>
    </message>
</context>
<context>
    <name>StatisticsDlg</name>
    <message>
        <location filename="../src/statistics/StatisticsDlg.cpp" line="+65"/>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Save as PNG…</source>
        <translation>Als PNG speichern…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+55"/>
        <location line="+35"/>
        <source>Can&apos;t read %1.</source>
        <translation>%1 können nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Boards: %1     Open actions: %2     Not tested for more than a year, or never: %3</source>
        <translation>Platinen: %1     Offene Maßnahmen: %2     Über ein Jahr oder nie getestet: %3</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Can&apos;t read the figures.</source>
        <translation>Die Zahlen können nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No boards yet</source>
        <translation>Noch keine Platinen</translation>
    </message>
    <message>
        <location line="-68"/>
        <location line="+88"/>
        <source>Boards by state</source>
        <translation>Platinen nach Zustand</translation>
    </message>
    <message>
        <location line="-87"/>
        <location line="+106"/>
        <source>Boards by type</source>
        <translation>Platinen nach Typ</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>Manufacturers</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Entries per month</source>
        <translation>Einträge pro Monat</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 (%2)</source>
        <comment>a button&apos;s caption and the chart it saves</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>The %1 manufacturers with most boards</source>
        <translation>Die %1 Hersteller mit den meisten Platinen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Boards</source>
        <translation>Platinen</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Entries per month, %1 to %2</source>
        <translation>Einträge pro Monat, %1 bis %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Analyses</source>
        <translation>Analysen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Actions</source>
        <translation>Maßnahmen</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Save chart</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t save the chart as %1.</source>
        <translation>Das Diagramm kann nicht als %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>StocktakeDlg</name>
    <message>
        <location filename="../src/inventory/StocktakeDlg.cpp" line="+24"/>
        <source>Undo last</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finish</source>
        <translation>Abschließen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+16"/>
        <source>Stocktake</source>
        <translation>Inventur</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Can&apos;t read the locations.</source>
        <translation>Die Lagerorte können nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Location</source>
        <translation>Lagerort</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Tag</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Board</source>
        <translation>Platine</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Old location</source>
        <translation>Alter Lagerort</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>put back</source>
        <translation>zurückgestellt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>moved</source>
        <translation>verschoben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>already here</source>
        <translation>bereits hier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no board has this tag</source>
        <translation>keine Platine hat diese Kennung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>several boards have this tag: not moved</source>
        <translation>mehrere Platinen haben diese Kennung: nicht verschoben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>board removed meanwhile</source>
        <translation>Platine inzwischen entfernt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>board changed meanwhile: not moved</source>
        <translation>Platine inzwischen geändert: nicht verschoben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not moved: the database failed</source>
        <translation>nicht verschoben: Datenbankfehler</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+19"/>
        <source>Can&apos;t update record.</source>
        <translation>Der Datensatz kann nicht aktualisiert werden.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Can&apos;t read records.</source>
        <translation>Die Datensätze können nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>TESK</name>
    <message>
        <location filename="../src/app/Modules.cpp" line="+18"/>
        <source>The window &quot;%1&quot; cannot be opened: %2
Install TESK again with all its files.</source>
        <translation>Das Fenster „%1“ kann nicht geöffnet werden: %2
Installieren Sie TESK erneut mit allen Dateien.</translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="+77"/>
        <source>Can&apos;t create or open database file
</source>
        <translation>Die Datenbankdatei kann nicht erstellt oder geöffnet werden
</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>%1 held another program&apos;s tables and no TESK inventory. TESK added its own tables to it and left the others as they were; the file as it was is kept in %2.</source>
        <translation>%1 enthielt Tabellen eines anderen Programms und kein TESK-Inventar. TESK hat seine eigenen Tabellen hinzugefügt und die anderen unverändert gelassen; die Datei im vorherigen Zustand wird in %2 aufbewahrt.</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Can&apos;t open the database on the server %1: %2</source>
        <translation>Die Datenbank auf dem Server %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
To use this computer&apos;s file instead, take the &quot;server&quot; line out of %1.
</source>
        <translation>
Um stattdessen die lokale Datei zu verwenden, entfernen Sie die Zeile „server“ aus %1.
</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>

Choose another server, or this computer&apos;s file?</source>
        <translation>

Einen anderen Server oder die lokale Datei wählen?</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Can&apos;t read %1
</source>
        <translation>%1 kann nicht gelesen werden
</translation>
    </message>
    <message>
        <location filename="../src/app/TESK.cpp" line="+63"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manufacturers</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Locations</source>
        <translation>Lagerorte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Origins</source>
        <translation>Herkünfte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import games…</source>
        <translation>Spiele importieren…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export inventory…</source>
        <translation>Inventar exportieren…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back up database…</source>
        <translation>Datenbank sichern…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restore from backup…</source>
        <translation>Aus Sicherung wiederherstellen…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Shared inventory…</source>
        <translation>Gemeinsames Inventar…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PCB</source>
        <translation>PCB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PCB list</source>
        <translation>PCB-Liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find board…</source>
        <translation>Platine suchen…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stocktake…</source>
        <translation>Inventur…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search notes…</source>
        <translation>Notizen durchsuchen…</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default values</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PCB Faults</source>
        <translation>PCB-Fehler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PCB States</source>
        <translation>PCB-Zustände</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PCB Types</source>
        <translation>PCB-Typen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language…</source>
        <translation>Sprache…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit TESK ?</source>
        <translation>TESK beenden?</translation>
    </message>
</context>
<context>
    <name>UnscannedDlg</name>
    <message>
        <location filename="../src/inventory/StocktakeDlg.cpp" line="+17"/>
        <source>Export list…</source>
        <translation>Liste exportieren…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not scanned at %1</source>
        <translation>In %1 nicht gescannt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every board stored at %1 was scanned.</source>
        <translation>Jede in %1 gelagerte Platine wurde gescannt.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n boards stored at %1 were not scanned:</source>
        <translation>
            <numerusform>%n in %1 gelagerte Platine wurde nicht gescannt:</numerusform>
            <numerusform>%n in %1 gelagerte Platinen wurden nicht gescannt:</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Board</source>
        <translation>Platine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tag</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ValueCtrl</name>
    <message>
        <location filename="../src/widgets/DropList.cpp" line="+120"/>
        <location filename="../src/widgets/EditDate.cpp" line="-282"/>
        <source>Null value not allowed.</source>
        <translation>Leerer Wert nicht zulässig.</translation>
    </message>
    <message>
        <location filename="../src/widgets/EditDate.cpp" line="+5"/>
        <source>Invalid date !</source>
        <translation>Ungültiges Datum!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid time !</source>
        <translation>Ungültige Uhrzeit!</translation>
    </message>
</context>
</TS>
