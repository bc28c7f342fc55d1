<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutDlg</name>
    <message>
        <location filename="../src/app/AboutDlg.cpp" line="+14"/>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Created by the TESK developers</source>
        <translation>Creato dagli sviluppatori di TESK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Homepage</source>
        <translation>Sito web</translation>
    </message>
</context>
<context>
    <name>ActionDlg</name>
    <message>
        <location filename="../src/inventory/ActionDlg.cpp" line="+26"/>
        <source>Analysis</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Can&apos;t read the entry.</source>
        <translation>Impossibile leggere la voce.</translation>
    </message>
</context>
<context>
    <name>ActionLayout</name>
    <message>
        <location filename="../src/inventory/ActionLayout.ui" line="+11"/>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Comment</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Finished</source>
        <translation>Conclusa</translation>
    </message>
</context>
<context>
    <name>ArrayCtrl</name>
    <message>
        <location filename="../src/widgets/ArrayCtrl.cpp" line="+360"/>
        <source>Append %s</source>
        <translation>Aggiungi %s</translation>
    </message>
    <message>
        <location filename="../src/widgets/GridEditing.cpp" line="+58"/>
        <source>row</source>
        <translation>riga</translation>
    </message>
    <message>
        <location line="+235"/>
        <source>Do you really want to delete the selected %s ?</source>
        <translation>Eliminare davvero la selezione (%s)?</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Edit %s</source>
        <translation>Modifica %s</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete %s	Delete</source>
        <translation>Elimina %s	Canc</translation>
    </message>
</context>
<context>
    <name>AttachmentLinks</name>
    <message>
        <location filename="../src/inventory/AttachmentLinks.cpp" line="+21"/>
        <source>The attachments in the server&apos;s database could not be updated for this change; the change itself is saved.</source>
        <translation>Non è stato possibile aggiornare gli allegati nel database del server per questa modifica; la modifica stessa è salvata.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The attachments file %1 could not be updated for this change; the change itself is saved.</source>
        <translation>Non è stato possibile aggiornare il file degli allegati %1 per questa modifica; la modifica stessa è salvata.</translation>
    </message>
</context>
<context>
    <name>AttachmentStore</name>
    <message>
        <location filename="../src/attachments/AttachmentContent.cpp" line="+35"/>
        <source>%1 is not a file.</source>
        <translation>%1 non è un file.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is larger than 50 MB and can&apos;t be attached.</source>
        <translation>%1 supera 50 MB e non può essere allegato.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>%1 can&apos;t be read.</source>
        <translation>Impossibile leggere %1.</translation>
    </message>
    <message>
        <location filename="../src/attachments/AttachmentStore.cpp" line="+42"/>
        <source>the server&apos;s database</source>
        <translation>database del server</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The attachments file %1 can&apos;t be read.</source>
        <translation>Impossibile leggere il file degli allegati %1.</translation>
    </message>
    <message>
        <location filename="../src/attachments/AttachmentsServerCopy.cpp" line="+306"/>
        <location filename="../src/attachments/AttachmentStore.cpp" line="+2"/>
        <source>The attachments can&apos;t be read from the server&apos;s database.</source>
        <translation>Impossibile leggere gli allegati dal database del server.</translation>
    </message>
    <message>
        <location filename="../src/attachments/AttachmentStore.cpp" line="+23"/>
        <location line="+424"/>
        <source>The inventory is not open.</source>
        <translation>L&apos;inventario non è aperto.</translation>
    </message>
    <message>
        <location line="-414"/>
        <source>The attachments file %1 can&apos;t be opened: it is damaged, read-only or not a database file. The inventory itself is not affected.</source>
        <translation>Impossibile aprire il file degli allegati %1: è danneggiato, di sola lettura o non è un file di database. L&apos;inventario stesso non è interessato.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The attachments file %1 can&apos;t be written.</source>
        <translation>Impossibile scrivere il file degli allegati %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The attachments&apos; tables can&apos;t be made in the server&apos;s database.</source>
        <translation>Impossibile creare le tabelle degli allegati nel database del server.</translation>
    </message>
    <message>
        <location filename="../src/attachments/AttachmentsServerCopy.cpp" line="-34"/>
        <location filename="../src/attachments/AttachmentStore.cpp" line="+32"/>
        <source>The attachments can&apos;t be read from %1.</source>
        <translation>Impossibile leggere gli allegati (%1).</translation>
    </message>
    <message>
        <location filename="../src/attachments/AttachmentStore.cpp" line="+200"/>
        <source>The attachment&apos;s content is no longer in %1.</source>
        <translation>Il contenuto dell&apos;allegato non è più presente (%1).</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The attachment&apos;s content in %1 is damaged.</source>
        <translation>Il contenuto dell&apos;allegato è danneggiato (%1).</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 can&apos;t be stored in the attachments file %2.</source>
        <translation>Impossibile salvare %1 nel file degli allegati %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 can&apos;t be stored in the server&apos;s database.</source>
        <translation>Impossibile salvare %1 nel database del server.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The attachment is no longer there.</source>
        <translation>L&apos;allegato non esiste più.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The caption can&apos;t be stored in the attachments file %1.</source>
        <translation>Impossibile salvare la didascalia nel file degli allegati %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The caption can&apos;t be stored in the server&apos;s database.</source>
        <translation>Impossibile salvare la didascalia nel database del server.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The board&apos;s attachments can&apos;t be removed from %1.</source>
        <translation>Impossibile rimuovere gli allegati della scheda (%1).</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The entry&apos;s attachments can&apos;t be removed from %1.</source>
        <translation>Impossibile rimuovere gli allegati della voce (%1).</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>The inventory can&apos;t be read.</source>
        <translation>Impossibile leggere l&apos;inventario.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The attachments can&apos;t be removed from %1.</source>
        <translation>Impossibile rimuovere gli allegati (%1).</translation>
    </message>
    <message>
        <location filename="../src/attachments/AttachmentsServerCopy.cpp" line="-4"/>
        <location line="+25"/>
        <source>The server&apos;s database is not open.</source>
        <translation>Il database del server non è aperto.</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>The attachments can&apos;t be copied to the server.</source>
        <translation>Impossibile copiare gli allegati sul server.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+34"/>
        <source>The copy of the attachments was cancelled. Nothing was copied.</source>
        <translation>La copia degli allegati è stata annullata. Non è stato copiato nulla.</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>The attachments can&apos;t be copied to the server: the row %2 of %1 holds a value that the server&apos;s column %3 does not take. Nothing was copied.</source>
        <translation>Impossibile copiare gli allegati sul server: la riga %2 di %1 contiene un valore che la colonna %3 del server non accetta. Non è stato copiato nulla.</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+7"/>
        <source>The copy of the attachments %1 can&apos;t be written.</source>
        <translation>Impossibile scrivere la copia degli allegati %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The attachments can&apos;t be copied from the server: the row %2 of %1 holds a value that the copy&apos;s column %3 does not take. Nothing was copied.</source>
        <translation>Impossibile copiare gli allegati dal server: la riga %2 di %1 contiene un valore che la colonna %3 della copia non accetta. Non è stato copiato nulla.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>The attachments can&apos;t be removed from the server&apos;s database.</source>
        <translation>Impossibile rimuovere gli allegati dal database del server.</translation>
    </message>
</context>
<context>
    <name>AttachmentsDlg</name>
    <message>
        <location filename="../src/attachments/AttachmentsDlg.cpp" line="+81"/>
        <location line="+139"/>
        <source>Attachments</source>
        <translation>Allegati</translation>
    </message>
    <message>
        <location line="-91"/>
        <source>Add…</source>
        <translation>Aggiungi…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as…</source>
        <translation>Salva…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caption</source>
        <translation>Didascalia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1: no files yet. Add them with &quot;Add…&quot; or drop them here.</source>
        <translation>%1: ancora nessun file. Aggiungerli con &quot;Aggiungi…&quot; o trascinarli qui.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: 1 file</source>
        <translatorcomment>same</translatorcomment>
        <translation>%1: 1 file</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Files…</source>
        <translation>File…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whole folder…</source>
        <translation>Intera cartella…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures and documents (*.jpg *.jpeg *.png *.webp *.pdf *.txt);;All files (*)</source>
        <translation>Immagini e documenti (*.jpg *.jpeg *.png *.webp *.pdf *.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add a folder</source>
        <translation>Aggiungi una cartella</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Adding files…</source>
        <translation>Aggiunta dei file…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Adding %1 (%2 of %3)…</source>
        <translation>Aggiunta di %1 (%2 di %3)…</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>… and %1 more.</source>
        <translation>… e altri %1.</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>There is no folder for a copy to open: %1</source>
        <translation>Nessuna cartella per una copia da aprire: %1</translation>
    </message>
    <message numerus="yes">
        <location line="-113"/>
        <source>%1: %n files</source>
        <translation>
            <numerusform>%1: %n file</numerusform>
            <numerusform>%1: %n file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+91"/>
        <source>%n files could not be added:</source>
        <translation>
            <numerusform>Impossibile aggiungere %n file:</numerusform>
            <numerusform>Impossibile aggiungere %n file:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>… and %n more.</source>
        <translation>
            <numerusform>… e un altro.</numerusform>
            <numerusform>… e altri %n.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>A copy of %1 can&apos;t be written to %2.
%3</source>
        <translation>Impossibile scrivere una copia di %1 in %2.
%3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is no program to open %1.</source>
        <translation>Nessun programma può aprire %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save as</source>
        <translation>Salva come</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 can&apos;t be written.
%2</source>
        <translation>Impossibile scrivere %1.
%2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remove &quot;%1&quot;?</source>
        <translation>Rimuovere &quot;%1&quot;?</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Every attachment belongs to a board or an entry that exists.</source>
        <translation>Ogni allegato appartiene a una scheda o a una voce esistente.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (board %2, entry %3)</source>
        <translation>%1 (scheda %2, voce %3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (board %2)</source>
        <translation>%1 (scheda %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>One attachment belongs to a board or an entry that no longer exists:</source>
        <translation>Un allegato appartiene a una scheda o a una voce che non esiste più:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 attachments belong to a board or an entry that no longer exists:</source>
        <translation>%1 allegati appartengono a una scheda o a una voce che non esiste più:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove them?</source>
        <translation>Rimuoverli?</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1 can&apos;t be shown: the picture can&apos;t be read.</source>
        <translation>Impossibile mostrare %1: l&apos;immagine non è leggibile.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Left, Right: the previous, the next picture   1: 100 %   0: fit   wheel, +, -: zoom   Escape: back to the files</source>
        <translation>Sinistra, Destra: immagine precedente, successiva   1: 100%   0: adatta   rotella, +, -: zoom   Esc: torna ai file</translation>
    </message>
</context>
<context>
    <name>AttachmentsLayout</name>
    <message>
        <location filename="../src/attachments/AttachmentsLayout.ui" line="+17"/>
        <source>Add…</source>
        <translation>Aggiungi…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save as…</source>
        <translation>Salva…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clean up</source>
        <translation>Ripulisci</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <location filename="../src/exchange/Backup.cpp" line="+192"/>
        <source>Cannot write in the folder %1: %2
Choose a folder you may write to.</source>
        <translation>Impossibile scrivere nella cartella %1: %2
Scegliere una cartella in cui si può scrivere.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The database file %1 does not exist.</source>
        <translation>Il file di database %1 non esiste.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A copy cannot replace the open database file itself.
Choose another file name.</source>
        <translation>Una copia non può sostituire il file di database aperto.
Scegliere un altro nome di file.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cannot read the database file: %1</source>
        <translation>Impossibile leggere il file di database: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot write the copy: %1</source>
        <translation>Impossibile scrivere la copia: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The database file is locked by another program.
Close it and try again.</source>
        <translation>Il file di database è bloccato da un altro programma.
Chiuderlo e riprovare.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The copy failed: %1
Check that the disk has room and that you may write there.</source>
        <translation>La copia non è riuscita: %1
Controllare che sul disco ci sia spazio e che vi si possa scrivere.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The copy did not pass the integrity check:
%1</source>
        <translation>La copia non ha superato il controllo di integrità:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot write %1: %2
Choose another file name or folder.</source>
        <translation>Impossibile scrivere %1: %2
Scegliere un altro nome di file o un&apos;altra cartella.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not a file.</source>
        <translation>%1 non è un file.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be read: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not an SQLite database.</source>
        <translation>%1 non è un database SQLite.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 cannot be opened: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a readable SQLite database: %2</source>
        <translation>%1 non è un database SQLite leggibile: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>table %1</source>
        <translation>la tabella %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>column %1.%2</source>
        <translation>la colonna %1.%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a TESK database: it lacks %2.</source>
        <translation>%1 non è un database TESK: vi manca %2.</translation>
    </message>
    <message>
        <location filename="../src/sql/SqlBackup.cpp" line="+31"/>
        <source>out of memory</source>
        <translation>memoria esaurita</translation>
    </message>
</context>
<context>
    <name>BackupCommands</name>
    <message>
        <location filename="../src/exchange/BackupCommands.cpp" line="+32"/>
        <source>Back up database</source>
        <translation>Backup del database</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copying the database…</source>
        <translation>Copia del database…</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+48"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>The database could not be backed up.
%1</source>
        <translation>Impossibile eseguire il backup del database.
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database was copied to %1.</source>
        <translation>Il database è stato copiato in %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its attachments were copied to %1.</source>
        <translation>I suoi allegati sono stati copiati in %1.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 has no copy of the attachments beside it (%2).
Restore the database alone? The attachments in %3 are kept beside the copy of the open database, not with the restored one.</source>
        <translation>%1 non ha accanto una copia degli allegati (%2).
Ripristinare solo il database? Gli allegati in %3 sono conservati accanto alla copia del database aperto, non con quello ripristinato.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Replace everything in the open database with the content of %1?
A copy of the open database is made first.</source>
        <translation>Sostituire tutto il contenuto del database aperto con quello di %1?
Prima viene fatta una copia del database aperto.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copying the open database first…</source>
        <translation>Copia preliminare del database aperto…</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/exchange/ProgressWindow.cpp" line="+38"/>
        <source>Nothing was restored.
%1</source>
        <translation>Non è stato ripristinato nulla.
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The database was restored from %1.
The database as it was before is kept in %2.</source>
        <translation>Il database è stato ripristinato da %1.
Il database com&apos;era prima è conservato in %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Its attachments as they were before are kept in %1.</source>
        <translation>I suoi allegati di prima sono conservati in %1.</translation>
    </message>
    <message>
        <location filename="../src/exchange/ProgressWindow.cpp" line="-13"/>
        <source>Database files (*.db);;All files (*)</source>
        <translation>File di database (*.db);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Restore from backup</source>
        <translation>Ripristina da backup</translation>
    </message>
</context>
<context>
    <name>BackupPair</name>
    <message>
        <location filename="../src/exchange/BackupPair.cpp" line="+39"/>
        <source>Cannot write in the folder %1: %2</source>
        <translation>Impossibile scrivere nella cartella %1: %2</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+14"/>
        <source>A copy cannot replace the attachments file %1 itself.
Choose another file name.</source>
        <translation>Una copia non può sostituire il file degli allegati %1.
Scegliere un altro nome di file.</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>The copy %1 was made, but %2, the attachments of an older copy of that name, could not be removed; remove it yourself, or it will be restored with the copy.</source>
        <translation>La copia %1 è stata fatta, ma non è stato possibile rimuovere %2, gli allegati di una copia precedente con lo stesso nome; rimuoverlo a mano, altrimenti verrà ripristinato con la copia.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The attachments file %1 could not be copied, so no copy was made.
%2</source>
        <translation>Non è stato possibile copiare il file degli allegati %1, quindi non è stata fatta alcuna copia.
%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 exists already.</source>
        <translation>%1 esiste già.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cannot write %1: %2
No copy was made; choose another file name or folder.</source>
        <translation>Impossibile scrivere %1: %2
Non è stata fatta alcuna copia; scegliere un altro nome di file o un&apos;altra cartella.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 has no copy of its attachments (%2); nothing was restored.</source>
        <translation>%1 non ha una copia dei suoi allegati (%2); non è stato ripristinato nulla.</translation>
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
        <translation>scheda %1</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>This board no longer exists.</source>
        <translation>Questa scheda non esiste più.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This board was changed by another program since you scanned it.</source>
        <translation>Questa scheda è stata modificata da un altro programma dopo la scansione.</translation>
    </message>
</context>
<context>
    <name>BoardTags</name>
    <message>
        <location filename="../src/exchange/BoardTags.cpp" line="+22"/>
        <source>The pattern needs a place for the number, such as {n} or {n:5}.</source>
        <translation>Il modello deve contenere un posto per il numero, come {n} o {n:5}.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The pattern may hold only one place for the number.</source>
        <translation>Il modello può contenere un solo posto per il numero.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The number&apos;s width must lie between 1 and 18.</source>
        <translation>La larghezza del numero deve essere compresa tra 1 e 18.</translation>
    </message>
    <message>
        <location line="+116"/>
        <location line="+12"/>
        <source>Can&apos;t read the tags: %1</source>
        <translation>Impossibile leggere le sigle: %1</translation>
    </message>
</context>
<context>
    <name>ChooseBoardDlg</name>
    <message>
        <location filename="../src/inventory/FindBoardDlg.cpp" line="+109"/>
        <source>Boards with the tag %1</source>
        <translation>Schede con la sigla %1</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n boards have the tag %1. Choose one:</source>
        <translation>
            <numerusform>%n scheda ha la sigla %1. Sceglierla:</numerusform>
            <numerusform>%n schede hanno la sigla %1. Sceglierne una:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CollectionFigures</name>
    <message>
        <location filename="../src/statistics/CollectionFigures.cpp" line="+142"/>
        <source>the states</source>
        <translation>gli stati</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the boards of a state</source>
        <translation>le schede di uno stato</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the boards per type</source>
        <translation>le schede per tipo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the boards per manufacturer</source>
        <translation>le schede per produttore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the open actions</source>
        <translation>le azioni in corso</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the entries per month</source>
        <translation>le voci al mese</translation>
    </message>
</context>
<context>
    <name>ColorPopup</name>
    <message>
        <location filename="../src/widgets/ColorPusher.cpp" line="+58"/>
        <source>(transparent)</source>
        <translation>(trasparente)</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>More...</source>
        <translation>Altri...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Colour</source>
        <translation>Colore</translation>
    </message>
</context>
<context>
    <name>ColorPusher</name>
    <message>
        <location line="+36"/>
        <location line="+67"/>
        <location line="+21"/>
        <source>(transparent)</source>
        <translation>(trasparente)</translation>
    </message>
</context>
<context>
    <name>DatabaseErrorDlg</name>
    <message>
        <location filename="../src/widgets/DatabaseErrorDlg.cpp" line="+14"/>
        <source>Database error</source>
        <translation>Errore del database</translation>
    </message>
</context>
<context>
    <name>DatabaseErrorLayout</name>
    <message>
        <location filename="../src/widgets/DatabaseErrorLayout.ui" line="+20"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>DateFormat</name>
    <message>
        <location filename="../src/sql/DateFormat.cpp" line="+99"/>
        <source>January</source>
        <translation>gennaio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>February</source>
        <translation>febbraio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>April</source>
        <translation>aprile</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>May</source>
        <translation>maggio</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>June</source>
        <translation>giugno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>luglio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>settembre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>October</source>
        <translation>ottobre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>December</source>
        <translation>dicembre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Jan</source>
        <translation>gen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Feb</source>
        <translation>feb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apr</source>
        <translation>apr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jun</source>
        <translation>giu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jul</source>
        <translation>lug</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aug</source>
        <translation>ago</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sep</source>
        <translation>set</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Oct</source>
        <translation>ott</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dec</source>
        <translation>dic</translation>
    </message>
</context>
<context>
    <name>DbFailure</name>
    <message>
        <location filename="../src/sql/DbFailure.cpp" line="+36"/>
        <source>Another program is using the database file. Close it, then press OK again.</source>
        <translation>Un altro programma sta usando il file di database. Chiuderlo, poi premere di nuovo OK.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Another program is using the database file. Close it, then try again.</source>
        <translation>Un altro programma sta usando il file di database. Chiuderlo, poi riprovare.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Another program is using the database file. Close it, then open the window again.</source>
        <translation>Un altro programma sta usando il file di database. Chiuderlo, poi riaprire la finestra.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database file or its folder is read-only. Allow writing to both, then press OK again.</source>
        <translation>Il file di database o la sua cartella è di sola lettura. Consentire la scrittura in entrambi, poi premere di nuovo OK.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database file or its folder is read-only. Allow writing to both, then try again.</source>
        <translation>Il file di database o la sua cartella è di sola lettura. Consentire la scrittura in entrambi, poi riprovare.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database file or its folder is read-only. Allow writing to both, then open the window again.</source>
        <translation>Il file di database o la sua cartella è di sola lettura. Consentire la scrittura in entrambi, poi riaprire la finestra.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The database file was deleted or replaced while the program was running, so nothing more can be stored in it. Note what you typed, then close the program and start it again.</source>
        <translation>Il file di database è stato eliminato o sostituito mentre il programma era in esecuzione, quindi non vi si può salvare più nulla. Annotare quanto digitato, poi chiudere il programma e riavviarlo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The disk that holds the database file is full. Free some space on it, then press OK again.</source>
        <translation>Il disco che contiene il file di database è pieno. Liberare spazio, poi premere di nuovo OK.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The disk that holds the database file is full. Free some space on it, then try again.</source>
        <translation>Il disco che contiene il file di database è pieno. Liberare spazio, poi riprovare.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The disk that holds the database file is full. Free some space on it, then open the window again.</source>
        <translation>Il disco che contiene il file di database è pieno. Liberare spazio, poi riaprire la finestra.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The database file cannot be opened. Check that it and its folder are still there and can be written to, then press OK again.</source>
        <translation>Impossibile aprire il file di database. Controllare che il file e la sua cartella esistano ancora e siano scrivibili, poi premere di nuovo OK.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database file cannot be opened. Check that it and its folder are still there and can be written to, then try again.</source>
        <translation>Impossibile aprire il file di database. Controllare che il file e la sua cartella esistano ancora e siano scrivibili, poi riprovare.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database file cannot be opened. Check that it and its folder are still there and can be written to, then open the window again.</source>
        <translation>Impossibile aprire il file di database. Controllare che il file e la sua cartella esistano ancora e siano scrivibili, poi riaprire la finestra.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The database file is damaged. Close the program, keep a copy of the file, and restore a backup.</source>
        <translation>Il file di database è danneggiato. Chiudere il programma, conservare una copia del file e ripristinare un backup.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You may read this inventory but not change it.</source>
        <translation>È possibile leggere questo inventario, ma non modificarlo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This server only reads: it is a standby. Connect to the primary server (name it first under &quot;Shared inventory…&quot;), then press OK again.</source>
        <translation>Questo server è di sola lettura: è un server di riserva. Connettersi al server principale (indicarlo prima in &quot;Inventario condiviso…&quot;), poi premere di nuovo OK.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This server only reads: it is a standby. Connect to the primary server (name it first under &quot;Shared inventory…&quot;), then try again.</source>
        <translation>Questo server è di sola lettura: è un server di riserva. Connettersi al server principale (indicarlo prima in &quot;Inventario condiviso…&quot;), poi riprovare.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This server only reads: it is a standby. Connect to the primary server (name it first under &quot;Shared inventory…&quot;), then open the window again.</source>
        <translation>Questo server è di sola lettura: è un server di riserva. Connettersi al server principale (indicarlo prima in &quot;Inventario condiviso…&quot;), poi riaprire la finestra.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The connection to the database server was lost while the change was being stored, and whether it was stored is not known yet. Check that the server is running and can be reached, then press OK again. Nothing is written twice: the change is looked for first.</source>
        <translation>La connessione al server del database si è interrotta mentre la modifica veniva salvata, e non si sa ancora se sia stata salvata. Controllare che il server sia in funzione e raggiungibile, poi premere di nuovo OK. Nulla viene scritto due volte: prima si cerca la modifica.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The connection to the database server was lost while the change was being stored, and whether it was stored is not known yet. Check that the server is running and can be reached, then try again. Nothing is written twice: the change is looked for first.</source>
        <translation>La connessione al server del database si è interrotta mentre la modifica veniva salvata, e non si sa ancora se sia stata salvata. Controllare che il server sia in funzione e raggiungibile, poi riprovare. Nulla viene scritto due volte: prima si cerca la modifica.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The connection to the database server was lost while the change was being stored, and whether it was stored is not known yet. Check that the server is running and can be reached, then open the window again. Nothing is written twice: the change is looked for first.</source>
        <translation>La connessione al server del database si è interrotta mentre la modifica veniva salvata, e non si sa ancora se sia stata salvata. Controllare che il server sia in funzione e raggiungibile, poi riaprire la finestra. Nulla viene scritto due volte: prima si cerca la modifica.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The change sent before the connection was lost reached the server and is stored, so it was not written again. Close the window and open it again to see it.</source>
        <translation>La modifica inviata prima dell&apos;interruzione della connessione è arrivata al server ed è salvata, quindi non è stata scritta di nuovo. Chiudere la finestra e riaprirla per vederla.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server did not answer in time or the wait for it was cancelled; what failed was not stored. Check that the server is running and can be reached, then press OK again.</source>
        <translation>Il server non ha risposto in tempo o l&apos;attesa è stata annullata; ciò che non è riuscito non è stato salvato. Controllare che il server sia in funzione e raggiungibile, poi premere di nuovo OK.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server did not answer in time or the wait for it was cancelled; what failed was not stored. Check that the server is running and can be reached, then try again.</source>
        <translation>Il server non ha risposto in tempo o l&apos;attesa è stata annullata; ciò che non è riuscito non è stato salvato. Controllare che il server sia in funzione e raggiungibile, poi riprovare.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server did not answer in time or the wait for it was cancelled; what failed was not stored. Check that the server is running and can be reached, then open the window again.</source>
        <translation>Il server non ha risposto in tempo o l&apos;attesa è stata annullata; ciò che non è riuscito non è stato salvato. Controllare che il server sia in funzione e raggiungibile, poi riaprire la finestra.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The connection to the database server was lost; what failed was not stored. Check that the server is running and can be reached, then press OK again.</source>
        <translation>La connessione al server del database si è interrotta; ciò che non è riuscito non è stato salvato. Controllare che il server sia in funzione e raggiungibile, poi premere di nuovo OK.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The connection to the database server was lost; what failed was not stored. Check that the server is running and can be reached, then try again.</source>
        <translation>La connessione al server del database si è interrotta; ciò che non è riuscito non è stato salvato. Controllare che il server sia in funzione e raggiungibile, poi riprovare.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The connection to the database server was lost; what failed was not stored. Check that the server is running and can be reached, then open the window again.</source>
        <translation>La connessione al server del database si è interrotta; ciò che non è riuscito non è stato salvato. Controllare che il server sia in funzione e raggiungibile, poi riaprire la finestra.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The database reported the error below. Correct its cause, then press OK again.</source>
        <translation>Il database ha segnalato l&apos;errore qui sotto. Correggerne la causa, poi premere di nuovo OK.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The database reported the error below. Correct its cause, then try again.</source>
        <translation>Il database ha segnalato l&apos;errore qui sotto. Correggerne la causa, poi riprovare.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The database reported the error below. Correct its cause, then open the window again.</source>
        <translation>Il database ha segnalato l&apos;errore qui sotto. Correggerne la causa, poi riaprire la finestra.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another user is changing the same data. Wait a moment, then press OK again.</source>
        <translation>Un altro utente sta modificando gli stessi dati. Attendere un momento, poi premere di nuovo OK.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Another user is changing the same data. Wait a moment, then try again.</source>
        <translation>Un altro utente sta modificando gli stessi dati. Attendere un momento, poi riprovare.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Another user is changing the same data. Wait a moment, then open the window again.</source>
        <translation>Un altro utente sta modificando gli stessi dati. Attendere un momento, poi riaprire la finestra.</translation>
    </message>
</context>
<context>
    <name>EditDate</name>
    <message>
        <location filename="../src/widgets/EditDate.cpp" line="+86"/>
        <source>Choose a date</source>
        <translation>Scegli una data</translation>
    </message>
</context>
<context>
    <name>EditInt</name>
    <message>
        <location line="+212"/>
        <source>Invalid number !</source>
        <translation>Numero non valido!</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <location filename="../src/exchange/ExchangeCommands.cpp" line="+32"/>
        <location line="+35"/>
        <location line="+50"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="-60"/>
        <location line="+38"/>
        <source>Import games</source>
        <translation>Importa giochi</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Include clones</source>
        <translation>Includi i cloni</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The database&apos;s games cannot be read: %1
Nothing can be imported now. Close the other programs that use the database and try again.</source>
        <translation>Impossibile leggere i giochi del database: %1
Ora non si può importare nulla. Chiudere gli altri programmi che usano il database e riprovare.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Game lists (*.xml *.csv);;XML machine lists (*.xml);;CSV files (*.csv);;All files (*)</source>
        <translation>Elenchi di giochi (*.xml *.csv);;Elenchi di macchine XML (*.xml);;File CSV (*.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Reading %1…</source>
        <translation>Lettura di %1…</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Reading %1: %2 MB so far…</source>
        <translation>Lettura di %1: %2 MB finora…</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The game list cannot be imported: %1
Nothing was written. Correct the file or choose another one.</source>
        <translation>Impossibile importare l&apos;elenco di giochi: %1
Non è stato scritto nulla. Correggere il file o sceglierne un altro.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Importing games…</source>
        <translation>Importazione dei giochi…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The games could not be written, so nothing was imported.
%1
%2</source>
        <translation>Impossibile scrivere i giochi, quindi non è stato importato nulla.
%1
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 manufacturers and %2 games were imported.</source>
        <translation>Sono stati importati %1 produttori e %2 giochi.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML files (*.html *.htm)</source>
        <translation>File HTML (*.html *.htm)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The export failed: %1
The file was not changed. Choose a folder you can write to, or free disk space, and try again.</source>
        <translation>L&apos;esportazione non è riuscita: %1
Il file non è stato modificato. Scegliere una cartella in cui si può scrivere, o liberare spazio su disco, e riprovare.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export inventory</source>
        <translation>Esporta inventario</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Exporting the inventory…</source>
        <translation>Esportazione dell&apos;inventario…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The boards could not be read: %1
Nothing was written. Close the other programs that use the database and try again.</source>
        <translation>Impossibile leggere le schede: %1
Non è stato scritto nulla. Chiudere gli altri programmi che usano il database e riprovare.</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>TESK inventory</source>
        <translation>Inventario TESK</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Export list</source>
        <translation>Esporta elenco</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pcbs list</source>
        <translation>Elenco dei PCB</translation>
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
        <translation>Il file del database è danneggiato: parte del suo contenuto non può essere letta correttamente e le modifiche fatte ora potrebbero andare perse.

Fare subito una copia del file, prima di continuare, e conservarla:
%1

Poi ripristinare il backup più recente del file.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>

What the check found:
%1</source>
        <translation>

Esito del controllo:
%1</translation>
    </message>
</context>
<context>
    <name>FindBoardDlg</name>
    <message>
        <location filename="../src/inventory/FindBoardDlg.cpp" line="-97"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find board</source>
        <translation>Trova scheda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tag</source>
        <translation>Sigla</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Can&apos;t read records.</source>
        <translation>Impossibile leggere i record.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No board has the tag %1.</source>
        <translation>Nessuna scheda ha la sigla %1.</translation>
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
        <translation>Elenco dei giochi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Can&apos;t read the manufacturers.</source>
        <translation>Impossibile leggere i produttori.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Manufacturer</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game name</source>
        <translation>Nome del gioco</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>record</source>
        <translatorcomment>same</translatorcomment>
        <translation>record</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This manufacturer no longer exists.</source>
        <translation>Questo produttore non esiste più.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Entry can&apos;t be added as it already exists in the database.</source>
        <translation>Impossibile aggiungere la voce: esiste già nel database.</translation>
    </message>
</context>
<context>
    <name>GameImport</name>
    <message>
        <location filename="../src/exchange/GameImport.cpp" line="+113"/>
        <source>%1 manufacturers and %2 games are new; %3 games already exist and are kept; %4 sets skipped</source>
        <translation>%1 produttori e %2 giochi sono nuovi; %3 giochi esistono già e sono mantenuti; %4 set saltati</translation>
    </message>
    <message>
        <location filename="../src/exchange/GameListReading.cpp" line="+85"/>
        <source>%1 at line %2, column %3.</source>
        <translation>%1 alla riga %2, colonna %3.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>At line %1: a tag, comment or text is longer than %2 bytes, the most one may have.</source>
        <translation>Riga %1: un tag, un commento o un testo supera %2 byte, la lunghezza massima.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>At line %1: the file declares entities, which a machine list does not have.</source>
        <translation>Riga %1: il file dichiara entità, che un elenco di macchine non contiene.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>At line %1: the file has more than %2 sets, the most a machine list may have.</source>
        <translation>Riga %1: il file ha più di %2 set, il massimo per un elenco di macchine.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>At line %1: a name is longer than %2 bytes, the most one may have.</source>
        <translation>Riga %1: un nome supera %2 byte, la lunghezza massima.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>A quoted field is not closed in the row starting at line %1.</source>
        <translation>Un campo tra virgolette non è chiuso nel record che inizia alla riga %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file is not UTF-8 text. Save it from the spreadsheet as CSV in UTF-8.</source>
        <translation>Il file non è in formato testo UTF-8. Salvarlo dal foglio di calcolo come CSV in UTF-8.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>At line %1: a field is longer than %2 bytes, the most one may have.</source>
        <translation>Riga %1: un campo supera %2 byte, la lunghezza massima.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>At line %1: the file has more than %2 rows, the most a game list may have.</source>
        <translation>Riga %1: il file ha più di %2 righe, il massimo per un elenco di giochi.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The file %1 cannot be read: %2.</source>
        <translation>Impossibile leggere il file %1: %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The file is larger than %1 bytes, the most a game list may have.</source>
        <translation>Il file supera %1 byte, la dimensione massima di un elenco di giochi.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reading %1 failed: %2.</source>
        <translation>La lettura di %1 non è riuscita: %2.</translation>
    </message>
</context>
<context>
    <name>GamesLayout</name>
    <message>
        <location filename="../src/reference/GamesLayout.ui" line="+11"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>InventoryExport</name>
    <message>
        <location filename="../src/exchange/InventoryExport.cpp" line="+121"/>
        <source>Manufacturer</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Game</source>
        <translation>Gioco</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faults</source>
        <translation>Guasti</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Location</source>
        <translation>Luogo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tag</source>
        <translation>Sigla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last test</source>
        <translation>Ultimo test</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Entries</source>
        <translation>Voci</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last entry</source>
        <translation>Ultima voce</translation>
    </message>
    <message>
        <location line="+280"/>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Impossibile scrivere il file %1: %2.</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Writing %1 failed: %2.</source>
        <translation>La scrittura di %1 non è riuscita: %2.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The file %1 could not be completed: %2.</source>
        <translation>Non è stato possibile completare il file %1: %2.</translation>
    </message>
</context>
<context>
    <name>Labels</name>
    <message>
        <location filename="../src/exchange/Labels.cpp" line="+78"/>
        <source>A4 3×7, 63.5×38.1 mm</source>
        <translation>A4 3×7, 63,5×38,1 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A4 3×8, 70×37 mm</source>
        <translatorcomment>same</translatorcomment>
        <translation>A4 3×8, 70×37 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A4 2×7, 99.1×38.1 mm</source>
        <translation>A4 2×7, 99,1×38,1 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Letter 3×10, 2.625×1 in</source>
        <translation>Lettera 3×10, 2,625×1 pollici</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Letter 2×5, 4×2 in</source>
        <translation>Lettera 2×5, 4×2 pollici</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Roll 62×29 mm</source>
        <translation>Rotolo 62×29 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll 89×36 mm</source>
        <translation>Rotolo 89×36 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+20"/>
        <source>Can&apos;t read the boards: %1</source>
        <translation>Impossibile leggere le schede: %1</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <location line="+253"/>
        <source>No code could be made of the tag %1: %2</source>
        <translation>Impossibile ricavare un codice dalla sigla %1: %2</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cannot write %1.</source>
        <translation>Impossibile scrivere %1.</translation>
    </message>
</context>
<context>
    <name>LabelsDlg</name>
    <message>
        <location filename="../src/exchange/LabelsDlg.cpp" line="+30"/>
        <source>Stripe in the state&apos;s colour</source>
        <translation>Striscia nel colore dello stato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Give them tags…</source>
        <translation>Assegna loro le sigle…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print…</source>
        <translation>Stampa…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save as PDF…</source>
        <translation>Salva come PDF…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Labels</source>
        <translation>Etichette</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>QR Code</source>
        <translatorcomment>same</translatorcomment>
        <translation>QR Code</translation>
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
        <translation>Righe accanto al codice</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Manufacturer - game</source>
        <translation>Produttore - gioco</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tag</source>
        <translation>Sigla</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Location</source>
        <translation>Luogo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sheet</source>
        <translation>Foglio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page width (mm)</source>
        <translation>Larghezza pagina (mm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Page height (mm)</source>
        <translation>Altezza pagina (mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label width (mm)</source>
        <translation>Larghezza etichetta (mm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Label height (mm)</source>
        <translation>Altezza etichetta (mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left margin (mm)</source>
        <translation>Margine sinistro (mm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Top margin (mm)</source>
        <translation>Margine superiore (mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gap across (mm)</source>
        <translation>Spazio orizzontale (mm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gap down (mm)</source>
        <translation>Spazio verticale (mm)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>First free position</source>
        <translation>Prima posizione libera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copies per board</source>
        <translation>Copie per scheda</translation>
    </message>
    <message>
        <location line="+80"/>
        <location line="+5"/>
        <source>board %1</source>
        <translation>scheda %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>The tag %1 is on %n boards (%2): a scan could not tell them apart.</source>
        <translation>
            <numerusform>La sigla %1 è su %n scheda (%2): una scansione non potrebbe distinguerle.</numerusform>
            <numerusform>La sigla %1 è su %n schede (%2): una scansione non potrebbe distinguerle.</numerusform>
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
        <translation>Nessuna etichetta di queste dimensioni entra nella pagina con questi margini.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The tag %1 does not fit a Code 128 on this label: choose QR Code or Data Matrix.</source>
        <translation>La sigla %1 non entra in un Code 128 su questa etichetta: scegliere QR Code o Data Matrix.</translation>
    </message>
    <message numerus="yes">
        <location line="+24"/>
        <source>%1 of the %n boards have no tag and so no code.</source>
        <translation>
            <numerusform>Schede senza sigla, e quindi senza codice: %1 su %n.</numerusform>
            <numerusform>Schede senza sigla, e quindi senza codice: %1 su %n.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The labels could not be printed: %1</source>
        <translation>Impossibile stampare le etichette: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The labels could not be printed.
Check the printer and try again.</source>
        <translation>Impossibile stampare le etichette.
Controllare la stampante e riprovare.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The labels were not saved.
%1
Choose another file name or folder.</source>
        <translation>Le etichette non sono state salvate.
%1
Scegliere un altro nome di file o un&apos;altra cartella.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Give them tags</source>
        <translation>Assegna loro le sigle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern of the new tags ({n} is the number, {n:5} the number with five digits):</source>
        <translation>Modello delle nuove sigle ({n} è il numero, {n:5} il numero a cinque cifre):</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Can&apos;t update record.</source>
        <translation>Impossibile aggiornare il record.</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n boards were changed or removed meanwhile and got no tag (IDs %1).</source>
        <translation>
            <numerusform>%n scheda è stata modificata o rimossa nel frattempo e non ha ricevuto la sigla (ID %1).</numerusform>
            <numerusform>%n schede sono state modificate o rimosse nel frattempo e non hanno ricevuto la sigla (ID %1).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LanguageDlg</name>
    <message>
        <location filename="../src/app/Language.cpp" line="+34"/>
        <source>System default</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <location filename="../src/app/LanguageDlg.cpp" line="+11"/>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The language cannot be saved: %1</source>
        <translation>Impossibile salvare la lingua: %1</translation>
    </message>
</context>
<context>
    <name>LanguageLayout</name>
    <message>
        <location filename="../src/app/LanguageLayout.ui" line="+11"/>
        <source>The new language is used from the next start of TESK on.</source>
        <translation>La nuova lingua sarà usata dal prossimo avvio di TESK.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>LocationDlg</name>
    <message>
        <location filename="../src/reference/LocationDlg.cpp" line="+10"/>
        <source>Location</source>
        <translation>Luogo</translation>
    </message>
</context>
<context>
    <name>LocationLayout</name>
    <message>
        <location filename="../src/reference/LocationLayout.ui" line="+8"/>
        <source>Location</source>
        <translation>Luogo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>LocationsDlg</name>
    <message>
        <location filename="../src/reference/LocationsDlg.cpp" line="+13"/>
        <source>Locations list</source>
        <translation>Elenco dei luoghi</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Label</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Edit location</source>
        <translation>Modifica luogo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete location ?</source>
        <translation>Eliminare il luogo?</translation>
    </message>
</context>
<context>
    <name>LocationsLayout</name>
    <message>
        <location filename="../src/reference/LocationsLayout.ui" line="+11"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>MakerDlg</name>
    <message>
        <location filename="../src/reference/MakerDlg.cpp" line="+13"/>
        <source>Manufacturers list</source>
        <translation>Elenco dei produttori</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>record</source>
        <translatorcomment>same</translatorcomment>
        <translation>record</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Entry can&apos;t be added as it already exists in the database.</source>
        <translation>Impossibile aggiungere la voce: esiste già nel database.</translation>
    </message>
</context>
<context>
    <name>MakersLayout</name>
    <message>
        <location filename="../src/reference/MakersLayout.ui" line="+11"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <location filename="../src/sql/Module.cpp" line="+17"/>
        <source>%1 is missing.</source>
        <translation>%1 non è presente.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 has no entry %2.</source>
        <translation>%1 non ha il punto di ingresso %2.</translation>
    </message>
</context>
<context>
    <name>OriginDlg</name>
    <message>
        <location filename="../src/reference/OriginDlg.cpp" line="+10"/>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
</context>
<context>
    <name>OriginLayout</name>
    <message>
        <location filename="../src/reference/OriginLayout.ui" line="+8"/>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Comment</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>OriginsDlg</name>
    <message>
        <location filename="../src/reference/OriginsDlg.cpp" line="+13"/>
        <source>Origins list</source>
        <translation>Elenco delle origini</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comment</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>New origin</source>
        <translation>Nuova origine</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Edit origin</source>
        <translation>Modifica origine</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Delete origin ?</source>
        <translation>Eliminare l&apos;origine?</translation>
    </message>
</context>
<context>
    <name>OriginsLayout</name>
    <message>
        <location filename="../src/reference/OriginsLayout.ui" line="+11"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>PartFile</name>
    <message>
        <location filename="../src/exchange/PartFile.cpp" line="+48"/>
        <source>Cannot write in the folder %1: %2</source>
        <translation>Impossibile scrivere nella cartella %1: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot write %1.</source>
        <translation>Impossibile scrivere %1.</translation>
    </message>
</context>
<context>
    <name>PcbDlg</name>
    <message>
        <location filename="../src/inventory/PcbDlg.cpp" line="+31"/>
        <source>Can&apos;t read the analyses and actions.</source>
        <translation>Impossibile leggere le analisi e le azioni.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Pcb</source>
        <translation>PCB</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t read the games.</source>
        <translation>Impossibile leggere i giochi.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Can&apos;t read the types.</source>
        <translation>Impossibile leggere i tipi.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can&apos;t read the states.</source>
        <translation>Impossibile leggere gli stati.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>Not selected</source>
        <translation>Non scelto</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Can&apos;t read the locations.</source>
        <translation>Impossibile leggere i luoghi.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Can&apos;t read the origins.</source>
        <translation>Impossibile leggere le origini.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>This game no longer exists.</source>
        <translation>Questo gioco non esiste più.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This type no longer exists.</source>
        <translation>Questo tipo non esiste più.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This state no longer exists.</source>
        <translation>Questo stato non esiste più.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This location no longer exists.</source>
        <translation>Questo luogo non esiste più.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This origin no longer exists.</source>
        <translation>Questa origine non esiste più.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Can&apos;t insert record.</source>
        <translation>Impossibile inserire il record.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Can&apos;t read the board.</source>
        <translation>Impossibile leggere la scheda.</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+33"/>
        <location filename="../src/inventory/PcbTreeCommands.cpp" line="+40"/>
        <source>This board no longer exists.</source>
        <translation>Questa scheda non esiste più.</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>This board was changed by another program since you opened it.</source>
        <translation>Questa scheda è stata modificata da un altro programma dopo l&apos;apertura.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Can&apos;t update record.</source>
        <translation>Impossibile aggiornare il record.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>New PCB</source>
        <translation>Nuovo PCB</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+26"/>
        <source>Edit PCB</source>
        <translation>Modifica PCB</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Can&apos;t read the fault kinds.</source>
        <translation>Impossibile leggere i tipi di guasto.</translation>
    </message>
    <message>
        <location line="-213"/>
        <location line="+295"/>
        <source>Analysis &amp; Actions</source>
        <translation>Analisi e azioni</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Add analysis</source>
        <translation>Aggiungi analisi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Link an action</source>
        <translation>Collega un&apos;azione</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Attachments…</source>
        <translation>Allegati…</translation>
    </message>
    <message>
        <location filename="../src/inventory/PcbTreeCommands.cpp" line="+14"/>
        <source>This entry no longer exists.</source>
        <translation>Questa voce non esiste più.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>This entry was changed by another program since you opened it.</source>
        <translation>Questa voce è stata modificata da un altro programma dopo l&apos;apertura.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Delete entry ?</source>
        <translation>Eliminare la voce?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>This entry can&apos;t be removed: an action is now linked under it.</source>
        <translation>Impossibile rimuovere questa voce: ora vi è collegata un&apos;azione.</translation>
    </message>
</context>
<context>
    <name>PcbFaultDlg</name>
    <message>
        <location filename="../src/reference/PcbFaultDlg.cpp" line="+10"/>
        <source>PCB Fault</source>
        <translation>Guasto PCB</translation>
    </message>
</context>
<context>
    <name>PcbFaultsLayout</name>
    <message>
        <location filename="../src/reference/PcbFaultsLayout.ui" line="+11"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>PcbLayout</name>
    <message>
        <location filename="../src/inventory/PcbLayout.ui" line="+8"/>
        <source>Tested last</source>
        <translation>Ultimo test</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Game</source>
        <translation>Gioco</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tag</source>
        <translation>Sigla</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fault(s)</source>
        <translation>Guasti</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Location</source>
        <translation>Luogo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PcbStateDlg</name>
    <message>
        <location filename="../src/reference/PcbStateDlg.cpp" line="+40"/>
        <source>PCB State</source>
        <translation>Stato PCB</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Label</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>row</source>
        <translation>riga</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Can&apos;t read records.</source>
        <translation>Impossibile leggere i record.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Can&apos;t update record.</source>
        <translation>Impossibile aggiornare il record.</translation>
    </message>
</context>
<context>
    <name>PcbStatesLayout</name>
    <message>
        <location filename="../src/reference/PcbStatesLayout.ui" line="+8"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>PcbTypeDlg</name>
    <message>
        <location filename="../src/reference/PcbTypeDlg.cpp" line="+10"/>
        <source>PCB Type</source>
        <translation>Tipo PCB</translation>
    </message>
</context>
<context>
    <name>PcbTypesLayout</name>
    <message>
        <location filename="../src/reference/PcbTypesLayout.ui" line="+11"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>PcbsDlg</name>
    <message>
        <location filename="../src/inventory/PcbsDlg.cpp" line="+31"/>
        <source>Pcbs list</source>
        <translation>Elenco dei PCB</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Game</source>
        <translation>Gioco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tag</source>
        <translation>Sigla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Location</source>
        <translation>Luogo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Can&apos;t read records.</source>
        <translation>Impossibile leggere i record.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Do you want to create an initial analysis ?</source>
        <translation>Creare un&apos;analisi iniziale?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Delete PCB ?</source>
        <translation>Eliminare il PCB?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Can&apos;t delete record.</source>
        <translation>Impossibile eliminare il record.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Report…</source>
        <translation>Rapporto…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Labels…</source>
        <translation>Etichette…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Labels for the list…</source>
        <translation>Etichette dell&apos;elenco…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export list…</source>
        <translation>Esporta elenco…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Attachments…</source>
        <translation>Allegati…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Find board…</source>
        <translation>Trova scheda…</translation>
    </message>
</context>
<context>
    <name>PcbsLayout</name>
    <message>
        <location filename="../src/inventory/PcbsLayout.ui" line="+8"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Filters</source>
        <translation>Filtri</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fault(s)</source>
        <translation>Guasti</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <location filename="../src/widgets/Prompts.cpp" line="+22"/>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No</source>
        <translatorcomment>same</translatorcomment>
        <translation>No</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>RefGrid</name>
    <message>
        <location filename="../src/reference/RefChecks.cpp" line="+102"/>
        <location filename="../src/reference/RefGrid.cpp" line="+20"/>
        <source>Entry can&apos;t be deleted, at least one record is using it.</source>
        <translation>Impossibile eliminare la voce: almeno un record la usa.</translation>
    </message>
    <message>
        <location filename="../src/reference/RefGrid.cpp" line="+17"/>
        <source>Label</source>
        <translation>Nome</translation>
    </message>
</context>
<context>
    <name>RefWrites</name>
    <message>
        <location filename="../src/reference/RefWrites.cpp" line="+29"/>
        <source>The database did not accept the change.</source>
        <translation>Il database non ha accettato la modifica.</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Can&apos;t read the record.</source>
        <translation>Impossibile leggere il record.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>This record no longer exists.</source>
        <translation>Questo record non esiste più.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This record was changed by another program since you opened it.</source>
        <translation>Questo record è stato modificato da un altro programma dopo l&apos;apertura.</translation>
    </message>
</context>
<context>
    <name>ReloadBar</name>
    <message>
        <location filename="../src/inventory/ReloadBar.cpp" line="+15"/>
        <source>Another user has changed the boards.</source>
        <translation>Un altro utente ha modificato le schede.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../src/exchange/Report.cpp" line="+140"/>
        <source>analysis</source>
        <translation>analisi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>action, open</source>
        <translation>azione, in corso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>action, finished</source>
        <translation>azione, conclusa</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+4"/>
        <source>Can&apos;t read the board: %1</source>
        <translation>Impossibile leggere la scheda: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The board is no longer in the database.</source>
        <translation>La scheda non è più nel database.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Can&apos;t read the fault kinds: %1</source>
        <translation>Impossibile leggere i tipi di guasto: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+7"/>
        <source>Can&apos;t read the board&apos;s analyses and actions: %1</source>
        <translation>Impossibile leggere le analisi e le azioni della scheda: %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Game</source>
        <translation>Gioco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manufacturer</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faults</source>
        <translation>Guasti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Location</source>
        <translation>Luogo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tag</source>
        <translation>Sigla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last test</source>
        <translation>Ultimo test</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Analysis &amp; Actions</source>
        <translation>Analisi e azioni</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No entries.</source>
        <translation>Nessuna voce.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The attachments could not be read: %1</source>
        <translation>Impossibile leggere gli allegati: %1</translation>
    </message>
</context>
<context>
    <name>ReportDlg</name>
    <message>
        <location filename="../src/exchange/ReportDlg.cpp" line="+17"/>
        <source>Print…</source>
        <translation>Stampa…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save as PDF…</source>
        <translation>Salva come PDF…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>Report</source>
        <translation>Rapporto</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The page could not be printed: %1</source>
        <translation>Impossibile stampare la pagina: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The page could not be printed.
Check the printer and try again.</source>
        <translation>Impossibile stampare la pagina.
Controllare la stampante e riprovare.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cannot write the PDF file: %1</source>
        <translation>Impossibile scrivere il file PDF: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot write the PDF file.</source>
        <translation>Impossibile scrivere il file PDF.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The report was not saved.
%1
Choose another file name or folder.</source>
        <translation>Il rapporto non è stato salvato.
%1
Scegliere un altro nome di file o un&apos;altra cartella.</translation>
    </message>
</context>
<context>
    <name>Restore</name>
    <message>
        <location filename="../src/exchange/Restore.cpp" line="+84"/>
        <source>Cannot write in the folder %1: %2</source>
        <translation>Impossibile scrivere nella cartella %1: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The file %1 cannot be made.</source>
        <translation>Impossibile creare il file %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file %1 cannot be written.</source>
        <translation>Impossibile scrivere il file %1.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Nothing was restored: the copy of the attachments is damaged (%1).</source>
        <translation>Non è stato ripristinato nulla: la copia degli allegati è danneggiata (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing was restored: the copy is damaged (%1).</source>
        <translation>Non è stato ripristinato nulla: la copia è danneggiata (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing was restored: in the copy %1, %2 is not a table of stored values.</source>
        <translation>Non è stato ripristinato nulla: nella copia %1, %2 non è una tabella di valori memorizzati.</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%n trigger(s)</source>
        <translation>
            <numerusform>%n trigger</numerusform>
            <numerusform>%n trigger</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n view(s)</source>
        <translation>
            <numerusform>%n vista</numerusform>
            <numerusform>%n viste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n table(s)</source>
        <translation>
            <numerusform>%n tabella</numerusform>
            <numerusform>%n tabelle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n index(es)</source>
        <translation>
            <numerusform>%n indice</numerusform>
            <numerusform>%n indici</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n colonna</numerusform>
            <numerusform>%n colonne</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Left out of the copy, as the program does not use them: %1.</source>
        <translation>Esclusi dalla copia, perché il programma non li usa: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Left out of the copy of the attachments, as the program does not use them: %1.</source>
        <translation>Esclusi dalla copia degli allegati, perché il programma non li usa: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Left out of the database file, as the program does not use them: %1.</source>
        <translation>Esclusi dal file di database, perché il programma non li usa: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Left out of the attachments file, as the program does not use them: %1.</source>
        <translation>Esclusi dal file degli allegati, perché il programma non li usa: %1.</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>No database is open.</source>
        <translation>Nessun database è aperto.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is the open database file itself.
Choose a backup copy.</source>
        <translation>%1 è proprio il file di database aperto.
Scegliere una copia di backup.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is the open attachments file itself.
Choose a backup copy.</source>
        <translation>%1 è proprio il file degli allegati aperto.
Scegliere una copia di backup.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The attachments file %1 is in use by another program; nothing was restored.
Close that program and try again.</source>
        <translation>Il file degli allegati %1 è in uso da un altro programma; non è stato ripristinato nulla.
Chiudere quel programma e riprovare.</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+79"/>
        <source>Cannot write %1: %2
Nothing was restored.</source>
        <translation>Impossibile scrivere %1: %2
Non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>The copy cannot be read into a new database (%1); nothing was restored.</source>
        <translation>Impossibile leggere la copia in un nuovo database (%1); non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The copy of the attachments cannot be read into a new file (%1); nothing was restored.</source>
        <translation>Impossibile leggere la copia degli allegati in un nuovo file (%1); non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The open database could not be copied first, so nothing was restored.
%1</source>
        <translation>Non è stato possibile copiare prima il database aperto, quindi non è stato ripristinato nulla.
%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 exists already; nothing was restored.</source>
        <translation>%1 esiste già; non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The open attachments file could not be copied first, so nothing was restored.
%1</source>
        <translation>Non è stato possibile copiare prima il file degli allegati aperto, quindi non è stato ripristinato nulla.
%1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Cannot read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The database file is locked by another program; nothing was restored.
Close that program and try again.</source>
        <translation>Il file del database è bloccato da un altro programma; non è stato ripristinato nulla.
Chiudere quel programma e riprovare.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The restore failed (%1); the open database is as it was.</source>
        <translation>Il ripristino non è riuscito (%1); il database aperto è invariato.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The restored database did not pass the integrity check (%1), and the database as it was could not be put back: restore %2 with &quot;Restore from backup…&quot;.</source>
        <translation>Il database ripristinato non ha superato il controllo di integrità (%1) e non è stato possibile rimettere il database com&apos;era: ripristinare %2 con &quot;Ripristina da backup…&quot;.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nothing was restored: the restored database did not pass the integrity check (%1), so the database as it was was put back.</source>
        <translation>Non è stato ripristinato nulla: il database ripristinato non ha superato il controllo di integrità (%1), quindi è stato rimesso il database com&apos;era.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The attachments of the copy could not take their place (%1): the next start puts them in place.</source>
        <translation>Non è stato possibile mettere al loro posto gli allegati della copia (%1): lo farà il prossimo avvio.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The attachments file %1 could not be set aside (%2): its attachments belong to the database as it was and may show on the wrong boards. The next start sets it aside; do not open any attachments before.</source>
        <translation>Non è stato possibile mettere da parte il file degli allegati %1 (%2): i suoi allegati appartengono al database com&apos;era e potrebbero comparire sulle schede sbagliate. Il prossimo avvio lo metterà da parte; non aprire alcun allegato prima di allora.</translation>
    </message>
    <message>
        <location filename="../src/exchange/RestoreRecord.cpp" line="+120"/>
        <source>The restore from %1 was cut short before it changed anything: the database and its attachments are as they were.</source>
        <translation>Il ripristino da %1 è stato interrotto prima di modificare qualcosa: il database e i suoi allegati sono invariati.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The restore from %1 was cut short and could not be finished: the database and its attachments may not belong together. Restore %1 again with &quot;Restore from backup…&quot;.</source>
        <translation>Il ripristino da %1 è stato interrotto e non è stato possibile completarlo: il database e i suoi allegati potrebbero non corrispondere. Ripristinare di nuovo %1 con &quot;Ripristina da backup…&quot;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The restore from %1 was cut short and could not be finished: the database and its attachments may not belong together. Restore %2 (the database as it was before) with &quot;Restore from backup…&quot;.</source>
        <translation>Il ripristino da %1 è stato interrotto e non è stato possibile completarlo: il database e i suoi allegati potrebbero non corrispondere. Ripristinare %2 (il database com&apos;era prima) con &quot;Ripristina da backup…&quot;.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>A restore was cut short and its record %1 cannot be read: the database and its attachments may not belong together. Restore the newest TESK-before-restore-… copy with &quot;Restore from backup…&quot;.</source>
        <translation>Un ripristino è stato interrotto e il suo registro %1 non è leggibile: il database e i suoi allegati potrebbero non corrispondere. Ripristinare la copia TESK-before-restore-… più recente con &quot;Ripristina da backup…&quot;.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The restore from %1 was cut short after the restored database failed its check; the database as it was has been put back.</source>
        <translation>Il ripristino da %1 è stato interrotto dopo che il database ripristinato non ha superato il controllo; il database com&apos;era è stato rimesso al suo posto.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The restore from %1 was cut short; it has now been finished. The database as it was before is kept in %2.</source>
        <translation>Il ripristino da %1 era stato interrotto; ora è stato completato. Il database com&apos;era prima è conservato in %2.</translation>
    </message>
</context>
<context>
    <name>SearchNotesDlg</name>
    <message>
        <location filename="../src/search/SearchNotesDlg.cpp" line="+109"/>
        <source>Search notes</source>
        <translation>Cerca nelle note</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PCB</source>
        <translation>PCB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tag</source>
        <translation>Sigla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kind</source>
        <translation>Genere</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Can&apos;t read the games.</source>
        <translation>Impossibile leggere i giochi.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Reading notes…</source>
        <translation>Lettura delle note…</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+95"/>
        <source>Type the words to look for.</source>
        <translation>Digitare le parole da cercare.</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>Can&apos;t read the notes.</source>
        <translation>Impossibile leggere le note.</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>1 match</source>
        <translation>1 risultato</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n matches</source>
        <translation>
            <numerusform>%n risultato</numerusform>
            <numerusform>%n risultati</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchNotesLayout</name>
    <message>
        <location filename="../src/search/SearchNotesLayout.ui" line="+8"/>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Game</source>
        <translation>Gioco</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open actions only</source>
        <translation>Solo azioni in corso</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ServerBackup</name>
    <message>
        <location filename="../src/exchange/ServerBackup.cpp" line="+64"/>
        <location line="+27"/>
        <source>The server&apos;s table %1 cannot be read: %2</source>
        <translation>Impossibile leggere la tabella %1 del server: %2</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+18"/>
        <source>The copy&apos;s table %1 cannot be written: %2</source>
        <translation>Impossibile scrivere la tabella %1 della copia: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The server&apos;s tables cannot be read: %1</source>
        <translation>Impossibile leggere le tabelle del server: %1</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Cannot write the copy %1.</source>
        <translation>Impossibile scrivere la copia %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The copy&apos;s tables could not be made: %1</source>
        <translation>Impossibile creare le tabelle della copia: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+4"/>
        <source>The copy could not be started: %1</source>
        <translation>Impossibile avviare la copia: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The copy could not be written: %1
Check that the disk has room and that you may write there.</source>
        <translation>Impossibile scrivere la copia: %1
Controllare che sul disco ci sia spazio e che vi si possa scrivere.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cannot write %1: %2
Choose another file name or folder.</source>
        <translation>Impossibile scrivere %1: %2
Scegliere un altro nome di file o un&apos;altra cartella.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The copy %1 was made, but %2, the attachments of an older copy of that name, could not be removed; remove it yourself, or it will be restored with the copy.</source>
        <translation>La copia %1 è stata fatta, ma non è stato possibile rimuovere %2, gli allegati di una copia precedente con lo stesso nome; rimuoverlo a mano, altrimenti verrà ripristinato con la copia.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cannot write %1: %2
No copy was made; choose another file name or folder.</source>
        <translation>Impossibile scrivere %1: %2
Non è stata fatta alcuna copia; scegliere un altro nome di file o un&apos;altra cartella.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+23"/>
        <source>No server database is open.</source>
        <translation>Nessun database del server è aperto.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The server&apos;s attachments cannot be read: %1</source>
        <translation>Impossibile leggere gli allegati del server: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 has no copy of its attachments (%2); nothing was restored.</source>
        <translation>%1 non ha una copia dei suoi allegati (%2); non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot read %1.</source>
        <translation>Impossibile leggere %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The server&apos;s rows could not be copied first, so nothing was restored.
%1</source>
        <translation>Non è stato possibile copiare prima le righe del server, quindi non è stato ripristinato nulla.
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
        <translation>Non è stato copiato nulla.
%1</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Nothing was copied: in %1, %2 is not a table of stored values.</source>
        <translation>Non è stato copiato nulla: in %1, %2 non è una tabella di valori memorizzati.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was copied: %1 is damaged (%2).</source>
        <translation>Non è stato copiato nulla: %1 è danneggiato (%2).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copying the inventory to the server…</source>
        <translation>Copia dell&apos;inventario sul server…</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+30"/>
        <location line="+49"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>The inventory was copied to the server (1 row).</source>
        <translation>L&apos;inventario è stato copiato sul server (1 riga).</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>The inventory was copied to the server (%n rows).</source>
        <translation>
            <numerusform>L&apos;inventario è stato copiato sul server (%n riga).</numerusform>
            <numerusform>L&apos;inventario è stato copiato sul server (%n righe).</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Back up database</source>
        <translation>Backup del database</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copying the server&apos;s rows…</source>
        <translation>Copia delle righe del server…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The database could not be backed up.
%1</source>
        <translation>Impossibile eseguire il backup del database.
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database was copied to %1.</source>
        <translation>Il database è stato copiato in %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Its attachments were copied to %1.</source>
        <translation>I suoi allegati sono stati copiati in %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 has no copy of the attachments beside it (%2).
Restore the database alone? The server&apos;s attachments are kept beside the copy of the server&apos;s rows, not with the restored ones.</source>
        <translation>%1 non ha accanto una copia degli allegati (%2).
Ripristinare solo il database? Gli allegati del server sono conservati accanto alla copia delle righe del server, non con quelle ripristinate.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nothing was restored.
The server&apos;s attachments cannot be read: %1</source>
        <translation>Non è stato ripristinato nulla.
Impossibile leggere gli allegati del server: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Replace every row of the server database with the content of %1?
A copy of the server&apos;s rows is made first.</source>
        <translation>Sostituire tutte le righe del database del server con il contenuto di %1?
Prima viene fatta una copia delle righe del server.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Restoring the server database…</source>
        <translation>Ripristino del database del server…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Nothing was restored.
%1</source>
        <translation>Non è stato ripristinato nulla.
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server database was restored from %1.
Its rows as they were before are kept in %2.</source>
        <translation>Il database del server è stato ripristinato da %1.
Le sue righe di prima sono conservate in %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Its attachments as they were before are kept in %1.</source>
        <translation>I suoi allegati di prima sono conservati in %1.</translation>
    </message>
</context>
<context>
    <name>ServerConfig</name>
    <message>
        <location filename="../src/app/ServerConfig.cpp" line="+33"/>
        <source>The connection string cannot be read: %1</source>
        <translation>Impossibile leggere la stringa di connessione: %1</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>The connection string must be one line.</source>
        <translation>La stringa di connessione deve stare su una sola riga.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A password is not written into TESK.ini.</source>
        <translation>La password non viene scritta in TESK.ini.</translation>
    </message>
    <message>
        <location line="+189"/>
        <source>(a connection string that cannot be read)</source>
        <translation>(una stringa di connessione illeggibile)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(not shown without the PostgreSQL client library)</source>
        <translation>(non mostrato senza la libreria client di PostgreSQL)</translation>
    </message>
</context>
<context>
    <name>ServerCopy</name>
    <message>
        <location filename="../src/exchange/ServerCopy.cpp" line="+72"/>
        <source>no value, where the key belongs</source>
        <translation>nessun valore, dove va la chiave</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>binary data (%1 bytes)</source>
        <translation>dati binari (%1 byte)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the number %1, where a whole number belongs</source>
        <translation>il numero %1, dove va un numero intero</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the text &quot;%1&quot;, where a whole number belongs</source>
        <translation>il testo &quot;%1&quot;, dove va un numero intero</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>text that is not valid UTF-8 or holds a NUL character</source>
        <translation>testo non UTF-8 valido o che contiene un carattere NUL</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&quot;%1&quot;, which is not a date (year-month-day)</source>
        <translation>&quot;%1&quot;, che non è una data (anno-mese-giorno)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&quot;%1&quot;, which is not a date and time</source>
        <translation>&quot;%1&quot;, che non è una data e ora</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>(none)</source>
        <translation>(nessun valore)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>No database file and server database are open.</source>
        <translation>Non è aperto né un file di database né un database del server.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tables could not be made on the server: %1</source>
        <translation>Impossibile creare le tabelle sul server: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+134"/>
        <location line="+46"/>
        <source>The table %1 of the file cannot be read: %2</source>
        <translation>Impossibile leggere la tabella %1 del file: %2</translation>
    </message>
    <message>
        <location line="-169"/>
        <location line="+8"/>
        <source>The server refused to start the copy: %1</source>
        <translation>Il server ha rifiutato di avviare la copia: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The server did not store the rows: %1</source>
        <translation>Il server non ha salvato le righe: %1</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>The server&apos;s table %1 cannot be read: %2</source>
        <translation>Impossibile leggere la tabella %1 del server: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server database already holds 1 board. An inventory is copied only into a database without boards.</source>
        <translation>Il database del server contiene già 1 scheda. Un inventario si copia solo in un database senza schede.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>The server database already holds %n boards. An inventory is copied only into a database without boards.</source>
        <translation>
            <numerusform>Il database del server contiene già %n scheda. Un inventario si copia solo in un database senza schede.</numerusform>
            <numerusform>Il database del server contiene già %n schede. Un inventario si copia solo in un database senza schede.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The server database already holds rows in %1. An inventory is copied only into an empty database.</source>
        <translation>Il database del server contiene già righe in %1. Un inventario si copia solo in un database vuoto.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The server&apos;s rows of %1 could not be removed: %2</source>
        <translation>Impossibile rimuovere le righe di %1 del server: %2</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The row of %1 with ID %2 holds in %3 %4, which the server&apos;s column does not take.</source>
        <translation>La riga di %1 con ID %2 contiene in %3 %4, che la colonna del server non accetta.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The server refused the rows of %1: %2</source>
        <translation>Il server ha rifiutato le righe di %1: %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The key of %1 could not be moved past the copied rows: %2</source>
        <translation>Impossibile portare la chiave di %1 oltre le righe copiate: %2</translation>
    </message>
</context>
<context>
    <name>ServerWaitBox</name>
    <message>
        <location filename="../src/widgets/ServerWait.cpp" line="+45"/>
        <location line="+3"/>
        <source>Waiting for the server…</source>
        <translation>In attesa del server…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SharedInventoryDlg</name>
    <message>
        <location filename="../src/app/SharedInventoryDlg.cpp" line="+35"/>
        <source>Shared inventory</source>
        <translation>Inventario condiviso</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The &quot;server&quot; line of %1 is not shown here.
%2
OK replaces it with the server of this form.</source>
        <translation>La riga &quot;server&quot; di %1 non è mostrata qui.
%2
OK la sostituisce con il server di questo modulo.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Enter the database&apos;s name.</source>
        <translation>Inserire il nome del database.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The port is a number from 1 to 65535.</source>
        <translation>La porta è un numero da 1 a 65535.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Connected to %1.</source>
        <translation>Connesso a %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Can&apos;t connect to %1:
%2</source>
        <translation>Impossibile connettersi a %1:
%2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The password could not be saved.
%1</source>
        <translation>Impossibile salvare la password.
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+10"/>
        <source>TESK.ini could not be written.
%1</source>
        <translation>Impossibile scrivere TESK.ini.
%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>TESK uses the new database from its next start on. Restart TESK now?</source>
        <translation>TESK userà il nuovo database dal prossimo avvio. Riavviare TESK ora?</translation>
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
        <translation>Porta</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Database</source>
        <translatorcomment>same</translatorcomment>
        <translation>Database</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Password</source>
        <translatorcomment>same</translatorcomment>
        <translation>Password</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SSL mode</source>
        <translation>Modo SSL</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Read from a standby when there is one</source>
        <translation>Leggi da un server di riserva se presente</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Test connection</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use this computer&apos;s file</source>
        <translation>Usa il file locale</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy this inventory to the server…</source>
        <translation>Copia questo inventario sul server…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <location filename="../src/app/SingleInstance.cpp" line="+144"/>
        <source>TESK is already running on this file (by user %1, process %2).</source>
        <translation>TESK è già in esecuzione su questo file (utente %1, processo %2).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>TESK is already running on this file.</source>
        <translation>TESK è già in esecuzione su questo file.</translation>
    </message>
</context>
<context>
    <name>SqlArray</name>
    <message>
        <location filename="../src/inventory/PcbTreeCommands.cpp" line="+5"/>
        <location filename="../src/reference/RefGrid.cpp" line="-12"/>
        <location filename="../src/widgets/SqlArray.cpp" line="+295"/>
        <source>Can&apos;t delete record.</source>
        <translation>Impossibile eliminare il record.</translation>
    </message>
    <message>
        <location line="-32"/>
        <location filename="../src/reference/RefWrites.cpp" line="+7"/>
        <location filename="../src/widgets/SqlArray.cpp" line="-14"/>
        <source>Can&apos;t update record.</source>
        <translation>Impossibile aggiornare il record.</translation>
    </message>
    <message>
        <location filename="../src/widgets/SqlArray.cpp" line="-224"/>
        <source>record</source>
        <translatorcomment>same</translatorcomment>
        <translation>record</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Insert %s</source>
        <translation>Inserisci %s</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Can&apos;t read records.</source>
        <translation>Impossibile leggere i record.</translation>
    </message>
    <message>
        <location filename="../src/inventory/PcbTreeCommands.cpp" line="-57"/>
        <location line="+29"/>
        <location filename="../src/widgets/SqlArray.cpp" line="+97"/>
        <source>Can&apos;t insert record.</source>
        <translation>Impossibile inserire il record.</translation>
    </message>
    <message>
        <location filename="../src/widgets/SqlArray.cpp" line="+33"/>
        <source>This record no longer exists.</source>
        <translation>Questo record non esiste più.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This record was changed by another program since you opened it.</source>
        <translation>Questo record è stato modificato da un altro programma dopo l&apos;apertura.</translation>
    </message>
</context>
<context>
    <name>StatisticsDlg</name>
    <message>
        <location filename="../src/statistics/StatisticsDlg.cpp" line="+65"/>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Save as PNG…</source>
        <translation>Salva come PNG…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+55"/>
        <location line="+35"/>
        <source>Can&apos;t read %1.</source>
        <translation>Impossibile leggere %1.</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Boards: %1     Open actions: %2     Not tested for more than a year, or never: %3</source>
        <translation>Schede: %1     Azioni in corso: %2     Non testate da più di un anno, o mai: %3</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Can&apos;t read the figures.</source>
        <translation>Impossibile leggere i dati.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No boards yet</source>
        <translation>Ancora nessuna scheda</translation>
    </message>
    <message>
        <location line="-68"/>
        <location line="+88"/>
        <source>Boards by state</source>
        <translation>Schede per stato</translation>
    </message>
    <message>
        <location line="-87"/>
        <location line="+106"/>
        <source>Boards by type</source>
        <translation>Schede per tipo</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>Manufacturers</source>
        <translation>Produttori</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Entries per month</source>
        <translation>Voci al mese</translation>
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
        <translation>I %1 produttori con più schede</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Boards</source>
        <translation>Schede</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Entries per month, %1 to %2</source>
        <translation>Voci al mese, da %1 a %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Analyses</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Save chart</source>
        <translation>Salva grafico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG images (*.png)</source>
        <translation>Immagini PNG (*.png)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t save the chart as %1.</source>
        <translation>Impossibile salvare il grafico come %1.</translation>
    </message>
</context>
<context>
    <name>StocktakeDlg</name>
    <message>
        <location filename="../src/inventory/StocktakeDlg.cpp" line="+24"/>
        <source>Undo last</source>
        <translation>Annulla l&apos;ultima scansione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finish</source>
        <translation>Termina</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+16"/>
        <source>Stocktake</source>
        <translation>Inventario fisico</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Can&apos;t read the locations.</source>
        <translation>Impossibile leggere i luoghi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Location</source>
        <translation>Luogo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Tag</source>
        <translation>Sigla</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Board</source>
        <translation>Scheda</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Old location</source>
        <translation>Vecchio luogo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>put back</source>
        <translation>rimessa a posto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>moved</source>
        <translation>spostata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>already here</source>
        <translation>già qui</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no board has this tag</source>
        <translation>nessuna scheda ha questa sigla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>several boards have this tag: not moved</source>
        <translation>più schede hanno questa sigla: non spostata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>board removed meanwhile</source>
        <translation>scheda rimossa nel frattempo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>board changed meanwhile: not moved</source>
        <translation>scheda modificata nel frattempo: non spostata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not moved: the database failed</source>
        <translation>non spostata: errore del database</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+19"/>
        <source>Can&apos;t update record.</source>
        <translation>Impossibile aggiornare il record.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Can&apos;t read records.</source>
        <translation>Impossibile leggere i record.</translation>
    </message>
</context>
<context>
    <name>TESK</name>
    <message>
        <location filename="../src/app/Modules.cpp" line="+18"/>
        <source>The window &quot;%1&quot; cannot be opened: %2
Install TESK again with all its files.</source>
        <translation>Impossibile aprire la finestra &quot;%1&quot;: %2
Reinstallare TESK con tutti i suoi file.</translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="+77"/>
        <source>Can&apos;t create or open database file
</source>
        <translation>Impossibile creare o aprire il file del database
</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>%1 held another program&apos;s tables and no TESK inventory. TESK added its own tables to it and left the others as they were; the file as it was is kept in %2.</source>
        <translation>%1 conteneva le tabelle di un altro programma e nessun inventario TESK. TESK vi ha aggiunto le proprie tabelle lasciando invariate le altre; il file originale è conservato in %2.</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Can&apos;t open the database on the server %1: %2</source>
        <translation>Impossibile aprire il database sul server %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
To use this computer&apos;s file instead, take the &quot;server&quot; line out of %1.
</source>
        <translation>
Per usare invece il file di questo computer, togliere la riga &quot;server&quot; da %1.
</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>

Choose another server, or this computer&apos;s file?</source>
        <translation>

Scegliere un altro server o il file di questo computer?</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Can&apos;t read %1
</source>
        <translation>Impossibile leggere %1
</translation>
    </message>
    <message>
        <location filename="../src/app/TESK.cpp" line="+63"/>
        <source>File</source>
        <translatorcomment>same</translatorcomment>
        <translation>File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manufacturers</source>
        <translation>Produttori</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Games</source>
        <translation>Giochi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Locations</source>
        <translation>Luoghi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Origins</source>
        <translation>Origini</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import games…</source>
        <translation>Importa giochi…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export inventory…</source>
        <translation>Esporta inventario…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back up database…</source>
        <translation>Backup del database…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restore from backup…</source>
        <translation>Ripristina da backup…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Shared inventory…</source>
        <translation>Inventario condiviso…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PCB</source>
        <translation>PCB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PCB list</source>
        <translation>Elenco dei PCB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find board…</source>
        <translation>Trova scheda…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stocktake…</source>
        <translation>Inventario fisico…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search notes…</source>
        <translation>Cerca nelle note…</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default values</source>
        <translation>Valori predefiniti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PCB Faults</source>
        <translation>Guasti PCB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PCB States</source>
        <translation>Stati PCB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PCB Types</source>
        <translation>Tipi PCB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language…</source>
        <translation>Lingua…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit TESK ?</source>
        <translation>Uscire da TESK?</translation>
    </message>
</context>
<context>
    <name>UnscannedDlg</name>
    <message>
        <location filename="../src/inventory/StocktakeDlg.cpp" line="+17"/>
        <source>Export list…</source>
        <translation>Esporta elenco…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not scanned at %1</source>
        <translation>Non scansionate in %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every board stored at %1 was scanned.</source>
        <translation>Tutte le schede riposte in %1 sono state scansionate.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n boards stored at %1 were not scanned:</source>
        <translation>
            <numerusform>%n scheda riposta in %1 non è stata scansionata:</numerusform>
            <numerusform>%n schede riposte in %1 non sono state scansionate:</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Board</source>
        <translation>Scheda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tag</source>
        <translation>Sigla</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ValueCtrl</name>
    <message>
        <location filename="../src/widgets/DropList.cpp" line="+120"/>
        <location filename="../src/widgets/EditDate.cpp" line="-282"/>
        <source>Null value not allowed.</source>
        <translation>Valore vuoto non consentito.</translation>
    </message>
    <message>
        <location filename="../src/widgets/EditDate.cpp" line="+5"/>
        <source>Invalid date !</source>
        <translation>Data non valida!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid time !</source>
        <translation>Ora non valida!</translation>
    </message>
</context>
</TS>
