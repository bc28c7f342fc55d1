<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDlg</name>
    <message>
        <location filename="../src/app/AboutDlg.cpp" line="+14"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Created by the TESK developers</source>
        <translation>Créé par les développeurs de TESK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Homepage</source>
        <translation>Site web</translation>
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
        <translatorcomment>same</translatorcomment>
        <translation>Action</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Can&apos;t read the entry.</source>
        <translation>Impossible de lire l&apos;entrée.</translation>
    </message>
</context>
<context>
    <name>ActionLayout</name>
    <message>
        <location filename="../src/inventory/ActionLayout.ui" line="+11"/>
        <source>Date</source>
        <translatorcomment>same</translatorcomment>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Comment</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Finished</source>
        <translation>Terminée</translation>
    </message>
</context>
<context>
    <name>ArrayCtrl</name>
    <message>
        <location filename="../src/widgets/ArrayCtrl.cpp" line="+360"/>
        <source>Append %s</source>
        <translation>Ajouter %s</translation>
    </message>
    <message>
        <location filename="../src/widgets/GridEditing.cpp" line="+58"/>
        <source>row</source>
        <translation>ligne</translation>
    </message>
    <message>
        <location line="+235"/>
        <source>Do you really want to delete the selected %s ?</source>
        <translation>Voulez-vous vraiment supprimer la sélection (%s)&#xa0;?</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Edit %s</source>
        <translation>Modifier %s</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete %s	Delete</source>
        <translation>Supprimer %s	Suppr</translation>
    </message>
</context>
<context>
    <name>AttachmentLinks</name>
    <message>
        <location filename="../src/inventory/AttachmentLinks.cpp" line="+21"/>
        <source>The attachments in the server&apos;s database could not be updated for this change; the change itself is saved.</source>
        <translation>Les pièces jointes de la base de données du serveur n&apos;ont pas pu être mises à jour pour cette modification&#xa0;; la modification elle-même est enregistrée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The attachments file %1 could not be updated for this change; the change itself is saved.</source>
        <translation>Le fichier des pièces jointes %1 n&apos;a pas pu être mis à jour pour cette modification&#xa0;; la modification elle-même est enregistrée.</translation>
    </message>
</context>
<context>
    <name>AttachmentStore</name>
    <message>
        <location filename="../src/attachments/AttachmentContent.cpp" line="+35"/>
        <source>%1 is not a file.</source>
        <translation>%1 n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is larger than 50 MB and can&apos;t be attached.</source>
        <translation>%1 dépasse 50 Mo et ne peut pas être joint.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>%1 can&apos;t be read.</source>
        <translation>Impossible de lire %1.</translation>
    </message>
    <message>
        <location filename="../src/attachments/AttachmentsServerCopy.cpp" line="+268"/>
        <location line="+25"/>
        <source>The server&apos;s database is not open.</source>
        <translation>La base de données du serveur n&apos;est pas ouverte.</translation>
    </message>
    <message>
        <location line="-21"/>
        <location filename="../src/attachments/AttachmentStore.cpp" line="+176"/>
        <source>The attachments can&apos;t be read from %1.</source>
        <translation>Impossible de lire les pièces jointes dans %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The attachments can&apos;t be copied to the server.</source>
        <translation>Impossible de copier les pièces jointes sur le serveur.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+34"/>
        <source>The copy of the attachments was cancelled. Nothing was copied.</source>
        <translation>La copie des pièces jointes a été annulée. Rien n&apos;a été copié.</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>The attachments can&apos;t be copied to the server: the row %2 of %1 holds a value that the server&apos;s column %3 does not take. Nothing was copied.</source>
        <translation>Impossible de copier les pièces jointes sur le serveur&#xa0;: la ligne %2 de %1 contient une valeur que la colonne %3 du serveur n&apos;accepte pas. Rien n&apos;a été copié.</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+7"/>
        <source>The copy of the attachments %1 can&apos;t be written.</source>
        <translation>Impossible d&apos;écrire la copie des pièces jointes %1.</translation>
    </message>
    <message>
        <location line="-1"/>
        <location filename="../src/attachments/AttachmentStore.cpp" line="-94"/>
        <source>The attachments can&apos;t be read from the server&apos;s database.</source>
        <translation>Impossible de lire les pièces jointes dans la base de données du serveur.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The attachments can&apos;t be copied from the server: the row %2 of %1 holds a value that the copy&apos;s column %3 does not take. Nothing was copied.</source>
        <translation>Impossible de copier les pièces jointes depuis le serveur&#xa0;: la ligne %2 de %1 contient une valeur que la colonne %3 de la copie n&apos;accepte pas. Rien n&apos;a été copié.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>The attachments can&apos;t be removed from the server&apos;s database.</source>
        <translation>Impossible de retirer les pièces jointes de la base de données du serveur.</translation>
    </message>
    <message>
        <location filename="../src/attachments/AttachmentStore.cpp" line="-40"/>
        <source>the server&apos;s database</source>
        <translation>la base de données du serveur</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The attachments file %1 can&apos;t be read.</source>
        <translation>Impossible de lire le fichier des pièces jointes %1.</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+424"/>
        <source>The inventory is not open.</source>
        <translation>L&apos;inventaire n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <location line="-414"/>
        <source>The attachments file %1 can&apos;t be opened: it is damaged, read-only or not a database file. The inventory itself is not affected.</source>
        <translation>Impossible d&apos;ouvrir le fichier des pièces jointes %1&#xa0;: il est endommagé, en lecture seule ou n&apos;est pas un fichier de base de données. L&apos;inventaire lui-même n&apos;est pas touché.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The attachments file %1 can&apos;t be written.</source>
        <translation>Impossible d&apos;écrire le fichier des pièces jointes %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The attachments&apos; tables can&apos;t be made in the server&apos;s database.</source>
        <translation>Impossible de créer les tables des pièces jointes dans la base de données du serveur.</translation>
    </message>
    <message>
        <location line="+232"/>
        <source>The attachment&apos;s content is no longer in %1.</source>
        <translation>Le contenu de la pièce jointe n&apos;est plus dans %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The attachment&apos;s content in %1 is damaged.</source>
        <translation>Le contenu de la pièce jointe dans %1 est endommagé.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 can&apos;t be stored in the attachments file %2.</source>
        <translation>Impossible d&apos;enregistrer %1 dans le fichier des pièces jointes %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 can&apos;t be stored in the server&apos;s database.</source>
        <translation>Impossible d&apos;enregistrer %1 dans la base de données du serveur.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The attachment is no longer there.</source>
        <translation>La pièce jointe n&apos;existe plus.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The caption can&apos;t be stored in the attachments file %1.</source>
        <translation>Impossible d&apos;enregistrer la légende dans le fichier des pièces jointes %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The caption can&apos;t be stored in the server&apos;s database.</source>
        <translation>Impossible d&apos;enregistrer la légende dans la base de données du serveur.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The board&apos;s attachments can&apos;t be removed from %1.</source>
        <translation>Impossible de retirer de %1 les pièces jointes de la carte.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The entry&apos;s attachments can&apos;t be removed from %1.</source>
        <translation>Impossible de retirer de %1 les pièces jointes de l&apos;entrée.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>The inventory can&apos;t be read.</source>
        <translation>Impossible de lire l&apos;inventaire.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The attachments can&apos;t be removed from %1.</source>
        <translation>Impossible de retirer les pièces jointes de %1.</translation>
    </message>
</context>
<context>
    <name>AttachmentsDlg</name>
    <message>
        <location filename="../src/attachments/AttachmentsDlg.cpp" line="+81"/>
        <location line="+139"/>
        <source>Attachments</source>
        <translation>Pièces jointes</translation>
    </message>
    <message>
        <location line="-91"/>
        <source>Add…</source>
        <translation>Ajouter…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caption</source>
        <translation>Légende</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1: no files yet. Add them with &quot;Add…&quot; or drop them here.</source>
        <translation>%1&#xa0;: aucun fichier pour l&apos;instant. Ajoutez-en avec «&#xa0;Ajouter…&#xa0;» ou déposez-les ici.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: 1 file</source>
        <translation>%1&#xa0;: 1 fichier</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Files…</source>
        <translation>Fichiers…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whole folder…</source>
        <translation>Dossier entier…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures and documents (*.jpg *.jpeg *.png *.webp *.pdf *.txt);;All files (*)</source>
        <translation>Images et documents (*.jpg *.jpeg *.png *.webp *.pdf *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add a folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Adding files…</source>
        <translation>Ajout des fichiers…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Adding %1 (%2 of %3)…</source>
        <translation>Ajout de %1 (%2 sur %3)…</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>… and %1 more.</source>
        <translation>… et %1 de plus.</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>There is no folder for a copy to open: %1</source>
        <translation>Aucun dossier où placer une copie à ouvrir&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <location line="-113"/>
        <source>%1: %n files</source>
        <translation>
            <numerusform>%1&#xa0;: %n fichier</numerusform>
            <numerusform>%1&#xa0;: %n fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+91"/>
        <source>%n files could not be added:</source>
        <translation>
            <numerusform>%n fichier n&apos;a pas pu être ajouté&#xa0;:</numerusform>
            <numerusform>%n fichiers n&apos;ont pas pu être ajoutés&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>… and %n more.</source>
        <translation>
            <numerusform>… et %n de plus.</numerusform>
            <numerusform>… et %n de plus.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>A copy of %1 can&apos;t be written to %2.
%3</source>
        <translation>Impossible d&apos;écrire une copie de %1 dans %2.
%3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is no program to open %1.</source>
        <translation>Aucun programme ne peut ouvrir %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 can&apos;t be written.
%2</source>
        <translation>Impossible d&apos;écrire %1.
%2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remove &quot;%1&quot;?</source>
        <translation>Supprimer «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Every attachment belongs to a board or an entry that exists.</source>
        <translation>Chaque pièce jointe appartient à une carte ou à une entrée existante.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (board %2, entry %3)</source>
        <translation>%1 (carte %2, entrée %3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (board %2)</source>
        <translation>%1 (carte %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>One attachment belongs to a board or an entry that no longer exists:</source>
        <translation>Une pièce jointe appartient à une carte ou à une entrée qui n&apos;existe plus&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 attachments belong to a board or an entry that no longer exists:</source>
        <translation>%1 pièces jointes appartiennent à une carte ou à une entrée qui n&apos;existe plus&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove them?</source>
        <translation>Les supprimer&#xa0;?</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1 can&apos;t be shown: the picture can&apos;t be read.</source>
        <translation>Impossible d&apos;afficher %1&#xa0;: l&apos;image est illisible.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Left, Right: the previous, the next picture   1: 100 %   0: fit   wheel, +, -: zoom   Escape: back to the files</source>
        <translation>Gauche, Droite&#xa0;: image précédente, suivante   1&#xa0;: 100&#xa0;%   0&#xa0;: ajuster   molette, +, -&#xa0;: zoom   Échap&#xa0;: retour aux fichiers</translation>
    </message>
</context>
<context>
    <name>AttachmentsLayout</name>
    <message>
        <location filename="../src/attachments/AttachmentsLayout.ui" line="+17"/>
        <source>Add…</source>
        <translation>Ajouter…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save as…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clean up</source>
        <translation>Nettoyer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <location filename="../src/exchange/Backup.cpp" line="+192"/>
        <source>Cannot write in the folder %1: %2
Choose a folder you may write to.</source>
        <translation>Impossible d&apos;écrire dans le dossier %1&#xa0;: %2
Choisissez un dossier où vous pouvez écrire.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The database file %1 does not exist.</source>
        <translation>Le fichier de base de données %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A copy cannot replace the open database file itself.
Choose another file name.</source>
        <translation>Une copie ne peut pas remplacer le fichier de base de données ouvert lui-même.
Choisissez un autre nom de fichier.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cannot read the database file: %1</source>
        <translation>Impossible de lire le fichier de base de données&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot write the copy: %1</source>
        <translation>Impossible d&apos;écrire la copie&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The database file is locked by another program.
Close it and try again.</source>
        <translation>Le fichier de base de données est verrouillé par un autre programme.
Fermez-le et réessayez.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The copy failed: %1
Check that the disk has room and that you may write there.</source>
        <translation>La copie a échoué&#xa0;: %1
Vérifiez que le disque a de la place et que vous pouvez y écrire.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The copy did not pass the integrity check:
%1</source>
        <translation>La copie n&apos;a pas passé le contrôle d&apos;intégrité&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot write %1: %2
Choose another file name or folder.</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2
Choisissez un autre nom de fichier ou un autre dossier.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not a file.</source>
        <translation>%1 n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be read: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not an SQLite database.</source>
        <translation>%1 n&apos;est pas une base de données SQLite.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 cannot be opened: %2</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a readable SQLite database: %2</source>
        <translation>%1 n&apos;est pas une base de données SQLite lisible&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>table %1</source>
        <translation>la table %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>column %1.%2</source>
        <translation>la colonne %1.%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a TESK database: it lacks %2.</source>
        <translation>%1 n&apos;est pas une base de données TESK&#xa0;: il y manque %2.</translation>
    </message>
    <message>
        <location filename="../src/sql/SqlBackup.cpp" line="+31"/>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
</context>
<context>
    <name>BackupCommands</name>
    <message>
        <location filename="../src/exchange/BackupCommands.cpp" line="+32"/>
        <source>Back up database</source>
        <translation>Sauvegarder la base de données</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copying the database…</source>
        <translation>Copie de la base de données…</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+48"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>The database could not be backed up.
%1</source>
        <translation>La base de données n&apos;a pas pu être sauvegardée.
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database was copied to %1.</source>
        <translation>La base de données a été copiée dans %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its attachments were copied to %1.</source>
        <translation>Ses pièces jointes ont été copiées dans %1.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 has no copy of the attachments beside it (%2).
Restore the database alone? The attachments in %3 are kept beside the copy of the open database, not with the restored one.</source>
        <translation>%1 n&apos;a pas de copie des pièces jointes à côté de lui (%2).
Restaurer la base de données seule&#xa0;? Les pièces jointes de %3 sont conservées à côté de la copie de la base ouverte, pas avec la base restaurée.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Replace everything in the open database with the content of %1?
A copy of the open database is made first.</source>
        <translation>Remplacer tout le contenu de la base de données ouverte par celui de %1&#xa0;?
Une copie de la base ouverte est faite d&apos;abord.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copying the open database first…</source>
        <translation>Copie préalable de la base de données ouverte…</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/exchange/ProgressWindow.cpp" line="+38"/>
        <source>Nothing was restored.
%1</source>
        <translation>Rien n&apos;a été restauré.
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The database was restored from %1.
The database as it was before is kept in %2.</source>
        <translation>La base de données a été restaurée depuis %1.
La base de données d&apos;avant est conservée dans %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Its attachments as they were before are kept in %1.</source>
        <translation>Ses pièces jointes d&apos;avant sont conservées dans %1.</translation>
    </message>
    <message>
        <location filename="../src/exchange/ProgressWindow.cpp" line="-13"/>
        <source>Database files (*.db);;All files (*)</source>
        <translation>Fichiers de base de données (*.db);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Restore from backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
</context>
<context>
    <name>BackupPair</name>
    <message>
        <location filename="../src/exchange/BackupPair.cpp" line="+39"/>
        <source>Cannot write in the folder %1: %2</source>
        <translation>Impossible d&apos;écrire dans le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+14"/>
        <source>A copy cannot replace the attachments file %1 itself.
Choose another file name.</source>
        <translation>Une copie ne peut pas remplacer le fichier des pièces jointes %1 lui-même.
Choisissez un autre nom de fichier.</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>The copy %1 was made, but %2, the attachments of an older copy of that name, could not be removed; remove it yourself, or it will be restored with the copy.</source>
        <translation>La copie %1 a été faite, mais %2, le fichier des pièces jointes d&apos;une copie plus ancienne du même nom, n&apos;a pas pu être supprimé&#xa0;; supprimez-le vous-même, sinon il sera restauré avec la copie.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The attachments file %1 could not be copied, so no copy was made.
%2</source>
        <translation>Le fichier des pièces jointes %1 n&apos;a pas pu être copié&#xa0;; aucune copie n&apos;a donc été faite.
%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 exists already.</source>
        <translation>%1 existe déjà.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cannot write %1: %2
No copy was made; choose another file name or folder.</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2
Aucune copie n&apos;a été faite&#xa0;; choisissez un autre nom de fichier ou un autre dossier.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 has no copy of its attachments (%2); nothing was restored.</source>
        <translation>%1 n&apos;a pas de copie de ses pièces jointes (%2)&#xa0;; rien n&apos;a été restauré.</translation>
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
        <translation>carte %1</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>This board no longer exists.</source>
        <translation>Cette carte n&apos;existe plus.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This board was changed by another program since you scanned it.</source>
        <translation>Cette carte a été modifiée par un autre programme depuis sa lecture.</translation>
    </message>
</context>
<context>
    <name>BoardTags</name>
    <message>
        <location filename="../src/exchange/BoardTags.cpp" line="+22"/>
        <source>The pattern needs a place for the number, such as {n} or {n:5}.</source>
        <translation>Le modèle doit contenir une place pour le numéro, comme {n} ou {n:5}.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The pattern may hold only one place for the number.</source>
        <translation>Le modèle ne peut contenir qu&apos;une place pour le numéro.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The number&apos;s width must lie between 1 and 18.</source>
        <translation>La largeur du numéro doit être comprise entre 1 et 18.</translation>
    </message>
    <message>
        <location line="+116"/>
        <location line="+12"/>
        <source>Can&apos;t read the tags: %1</source>
        <translation>Impossible de lire les repères&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ChooseBoardDlg</name>
    <message>
        <location filename="../src/inventory/FindBoardDlg.cpp" line="+109"/>
        <source>Boards with the tag %1</source>
        <translation>Cartes portant le repère %1</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n boards have the tag %1. Choose one:</source>
        <translation>
            <numerusform>%n carte porte le repère %1. Choisissez-la&#xa0;:</numerusform>
            <numerusform>%n cartes portent le repère %1. Choisissez-en une&#xa0;:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CollectionFigures</name>
    <message>
        <location filename="../src/statistics/CollectionFigures.cpp" line="+142"/>
        <source>the states</source>
        <translation>les états</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the boards of a state</source>
        <translation>les cartes d&apos;un état</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the boards per type</source>
        <translation>les cartes par type</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the boards per manufacturer</source>
        <translation>les cartes par fabricant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the open actions</source>
        <translation>les actions en cours</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the entries per month</source>
        <translation>les entrées par mois</translation>
    </message>
</context>
<context>
    <name>ColorPopup</name>
    <message>
        <location filename="../src/widgets/ColorPusher.cpp" line="+58"/>
        <source>(transparent)</source>
        <translation>(transparente)</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>More...</source>
        <translation>Autres...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
</context>
<context>
    <name>ColorPusher</name>
    <message>
        <location line="+36"/>
        <location line="+67"/>
        <location line="+21"/>
        <source>(transparent)</source>
        <translation>(transparente)</translation>
    </message>
</context>
<context>
    <name>DatabaseErrorDlg</name>
    <message>
        <location filename="../src/widgets/DatabaseErrorDlg.cpp" line="+14"/>
        <source>Database error</source>
        <translation>Erreur de base de données</translation>
    </message>
</context>
<context>
    <name>DatabaseErrorLayout</name>
    <message>
        <location filename="../src/widgets/DatabaseErrorLayout.ui" line="+20"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>DateFormat</name>
    <message>
        <location filename="../src/sql/DateFormat.cpp" line="+99"/>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>December</source>
        <translation>décembre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Jan</source>
        <translation>janv</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Feb</source>
        <translation>févr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mar</source>
        <translation>mars</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apr</source>
        <translation>avr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jun</source>
        <translation>juin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jul</source>
        <translation>juil</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aug</source>
        <translation>août</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sep</source>
        <translation>sept</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Oct</source>
        <translation>oct</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dec</source>
        <translation>déc</translation>
    </message>
</context>
<context>
    <name>DbFailure</name>
    <message>
        <location filename="../src/sql/DbFailure.cpp" line="+36"/>
        <source>Another program is using the database file. Close it, then press OK again.</source>
        <translation>Un autre programme utilise le fichier de base de données. Fermez-le, puis appuyez de nouveau sur OK.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Another program is using the database file. Close it, then try again.</source>
        <translation>Un autre programme utilise le fichier de base de données. Fermez-le, puis réessayez.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Another program is using the database file. Close it, then open the window again.</source>
        <translation>Un autre programme utilise le fichier de base de données. Fermez-le, puis rouvrez la fenêtre.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database file or its folder is read-only. Allow writing to both, then press OK again.</source>
        <translation>Le fichier de base de données ou son dossier est en lecture seule. Autorisez l&apos;écriture dans les deux, puis appuyez de nouveau sur OK.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database file or its folder is read-only. Allow writing to both, then try again.</source>
        <translation>Le fichier de base de données ou son dossier est en lecture seule. Autorisez l&apos;écriture dans les deux, puis réessayez.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database file or its folder is read-only. Allow writing to both, then open the window again.</source>
        <translation>Le fichier de base de données ou son dossier est en lecture seule. Autorisez l&apos;écriture dans les deux, puis rouvrez la fenêtre.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The database file was deleted or replaced while the program was running, so nothing more can be stored in it. Note what you typed, then close the program and start it again.</source>
        <translation>Le fichier de base de données a été supprimé ou remplacé pendant que le programme tournait&#xa0;; plus rien ne peut y être enregistré. Notez ce que vous avez saisi, puis fermez le programme et relancez-le.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The disk that holds the database file is full. Free some space on it, then press OK again.</source>
        <translation>Le disque qui contient le fichier de base de données est plein. Libérez de la place, puis appuyez de nouveau sur OK.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The disk that holds the database file is full. Free some space on it, then try again.</source>
        <translation>Le disque qui contient le fichier de base de données est plein. Libérez de la place, puis réessayez.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The disk that holds the database file is full. Free some space on it, then open the window again.</source>
        <translation>Le disque qui contient le fichier de base de données est plein. Libérez de la place, puis rouvrez la fenêtre.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The database file cannot be opened. Check that it and its folder are still there and can be written to, then press OK again.</source>
        <translation>Impossible d&apos;ouvrir le fichier de base de données. Vérifiez que le fichier et son dossier existent toujours et sont accessibles en écriture, puis appuyez de nouveau sur OK.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database file cannot be opened. Check that it and its folder are still there and can be written to, then try again.</source>
        <translation>Impossible d&apos;ouvrir le fichier de base de données. Vérifiez que le fichier et son dossier existent toujours et sont accessibles en écriture, puis réessayez.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database file cannot be opened. Check that it and its folder are still there and can be written to, then open the window again.</source>
        <translation>Impossible d&apos;ouvrir le fichier de base de données. Vérifiez que le fichier et son dossier existent toujours et sont accessibles en écriture, puis rouvrez la fenêtre.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The database file is damaged. Close the program, keep a copy of the file, and restore a backup.</source>
        <translation>Le fichier de base de données est endommagé. Fermez le programme, gardez une copie du fichier et restaurez une sauvegarde.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You may read this inventory but not change it.</source>
        <translation>Vous pouvez lire cet inventaire, mais pas le modifier.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This server only reads: it is a standby. Connect to the primary server (name it first under &quot;Shared inventory…&quot;), then press OK again.</source>
        <translation>Ce serveur est en lecture seule&#xa0;: c&apos;est un serveur de secours. Connectez-vous au serveur principal (indiquez-le d&apos;abord dans «&#xa0;Inventaire partagé…&#xa0;»), puis appuyez de nouveau sur OK.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This server only reads: it is a standby. Connect to the primary server (name it first under &quot;Shared inventory…&quot;), then try again.</source>
        <translation>Ce serveur est en lecture seule&#xa0;: c&apos;est un serveur de secours. Connectez-vous au serveur principal (indiquez-le d&apos;abord dans «&#xa0;Inventaire partagé…&#xa0;»), puis réessayez.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This server only reads: it is a standby. Connect to the primary server (name it first under &quot;Shared inventory…&quot;), then open the window again.</source>
        <translation>Ce serveur est en lecture seule&#xa0;: c&apos;est un serveur de secours. Connectez-vous au serveur principal (indiquez-le d&apos;abord dans «&#xa0;Inventaire partagé…&#xa0;»), puis rouvrez la fenêtre.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The connection to the database server was lost while the change was being stored, and whether it was stored is not known yet. Check that the server is running and can be reached, then press OK again. Nothing is written twice: the change is looked for first.</source>
        <translation>La connexion au serveur de base de données a été perdue pendant l&apos;enregistrement de la modification, et on ne sait pas encore si elle a été enregistrée. Vérifiez que le serveur fonctionne et est joignable, puis appuyez de nouveau sur OK. Rien n&apos;est écrit deux fois&#xa0;: la modification est d&apos;abord recherchée.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The connection to the database server was lost while the change was being stored, and whether it was stored is not known yet. Check that the server is running and can be reached, then try again. Nothing is written twice: the change is looked for first.</source>
        <translation>La connexion au serveur de base de données a été perdue pendant l&apos;enregistrement de la modification, et on ne sait pas encore si elle a été enregistrée. Vérifiez que le serveur fonctionne et est joignable, puis réessayez. Rien n&apos;est écrit deux fois&#xa0;: la modification est d&apos;abord recherchée.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The connection to the database server was lost while the change was being stored, and whether it was stored is not known yet. Check that the server is running and can be reached, then open the window again. Nothing is written twice: the change is looked for first.</source>
        <translation>La connexion au serveur de base de données a été perdue pendant l&apos;enregistrement de la modification, et on ne sait pas encore si elle a été enregistrée. Vérifiez que le serveur fonctionne et est joignable, puis rouvrez la fenêtre. Rien n&apos;est écrit deux fois&#xa0;: la modification est d&apos;abord recherchée.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The change sent before the connection was lost reached the server and is stored, so it was not written again. Close the window and open it again to see it.</source>
        <translation>La modification envoyée avant la perte de la connexion est parvenue au serveur et y est enregistrée&#xa0;; elle n&apos;a donc pas été écrite une deuxième fois. Fermez la fenêtre et rouvrez-la pour la voir.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server did not answer in time or the wait for it was cancelled; what failed was not stored. Check that the server is running and can be reached, then press OK again.</source>
        <translation>Le serveur n&apos;a pas répondu à temps ou l&apos;attente a été annulée&#xa0;; ce qui a échoué n&apos;a pas été enregistré. Vérifiez que le serveur fonctionne et est joignable, puis appuyez de nouveau sur OK.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server did not answer in time or the wait for it was cancelled; what failed was not stored. Check that the server is running and can be reached, then try again.</source>
        <translation>Le serveur n&apos;a pas répondu à temps ou l&apos;attente a été annulée&#xa0;; ce qui a échoué n&apos;a pas été enregistré. Vérifiez que le serveur fonctionne et est joignable, puis réessayez.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server did not answer in time or the wait for it was cancelled; what failed was not stored. Check that the server is running and can be reached, then open the window again.</source>
        <translation>Le serveur n&apos;a pas répondu à temps ou l&apos;attente a été annulée&#xa0;; ce qui a échoué n&apos;a pas été enregistré. Vérifiez que le serveur fonctionne et est joignable, puis rouvrez la fenêtre.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The connection to the database server was lost; what failed was not stored. Check that the server is running and can be reached, then press OK again.</source>
        <translation>La connexion au serveur de base de données a été perdue&#xa0;; ce qui a échoué n&apos;a pas été enregistré. Vérifiez que le serveur fonctionne et est joignable, puis appuyez de nouveau sur OK.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The connection to the database server was lost; what failed was not stored. Check that the server is running and can be reached, then try again.</source>
        <translation>La connexion au serveur de base de données a été perdue&#xa0;; ce qui a échoué n&apos;a pas été enregistré. Vérifiez que le serveur fonctionne et est joignable, puis réessayez.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The connection to the database server was lost; what failed was not stored. Check that the server is running and can be reached, then open the window again.</source>
        <translation>La connexion au serveur de base de données a été perdue&#xa0;; ce qui a échoué n&apos;a pas été enregistré. Vérifiez que le serveur fonctionne et est joignable, puis rouvrez la fenêtre.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The database reported the error below. Correct its cause, then press OK again.</source>
        <translation>La base de données a signalé l&apos;erreur ci-dessous. Corrigez-en la cause, puis appuyez de nouveau sur OK.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The database reported the error below. Correct its cause, then try again.</source>
        <translation>La base de données a signalé l&apos;erreur ci-dessous. Corrigez-en la cause, puis réessayez.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The database reported the error below. Correct its cause, then open the window again.</source>
        <translation>La base de données a signalé l&apos;erreur ci-dessous. Corrigez-en la cause, puis rouvrez la fenêtre.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another user is changing the same data. Wait a moment, then press OK again.</source>
        <translation>Un autre utilisateur modifie les mêmes données. Patientez un instant, puis appuyez de nouveau sur OK.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Another user is changing the same data. Wait a moment, then try again.</source>
        <translation>Un autre utilisateur modifie les mêmes données. Patientez un instant, puis réessayez.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Another user is changing the same data. Wait a moment, then open the window again.</source>
        <translation>Un autre utilisateur modifie les mêmes données. Patientez un instant, puis rouvrez la fenêtre.</translation>
    </message>
</context>
<context>
    <name>EditDate</name>
    <message>
        <location filename="../src/widgets/EditDate.cpp" line="+86"/>
        <source>Choose a date</source>
        <translation>Choisir une date</translation>
    </message>
</context>
<context>
    <name>EditInt</name>
    <message>
        <location line="+212"/>
        <source>Invalid number !</source>
        <translation>Nombre non valide&#xa0;!</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <location filename="../src/exchange/ExchangeCommands.cpp" line="+32"/>
        <location line="+35"/>
        <location line="+50"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="-60"/>
        <location line="+38"/>
        <source>Import games</source>
        <translation>Importer des jeux</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Include clones</source>
        <translation>Inclure les clones</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The database&apos;s games cannot be read: %1
Nothing can be imported now. Close the other programs that use the database and try again.</source>
        <translation>Impossible de lire les jeux de la base de données&#xa0;: %1
Rien ne peut être importé pour l&apos;instant. Fermez les autres programmes qui utilisent la base de données et réessayez.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Game lists (*.xml *.csv);;XML machine lists (*.xml);;CSV files (*.csv);;All files (*)</source>
        <translation>Listes de jeux (*.xml *.csv);;Listes de machines XML (*.xml);;Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Reading %1…</source>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Reading %1: %2 MB so far…</source>
        <translation>Lecture de %1&#xa0;: %2 Mo lus…</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The game list cannot be imported: %1
Nothing was written. Correct the file or choose another one.</source>
        <translation>Impossible d&apos;importer la liste de jeux&#xa0;: %1
Rien n&apos;a été écrit. Corrigez le fichier ou choisissez-en un autre.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Importing games…</source>
        <translation>Importation des jeux…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The games could not be written, so nothing was imported.
%1
%2</source>
        <translation>Les jeux n&apos;ont pas pu être écrits&#xa0;; rien n&apos;a donc été importé.
%1
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 manufacturers and %2 games were imported.</source>
        <translation>%1 fabricants et %2 jeux ont été importés.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML files (*.html *.htm)</source>
        <translation>Fichiers HTML (*.html *.htm)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The export failed: %1
The file was not changed. Choose a folder you can write to, or free disk space, and try again.</source>
        <translation>L&apos;exportation a échoué&#xa0;: %1
Le fichier n&apos;a pas été modifié. Choisissez un dossier où vous pouvez écrire, ou libérez de l&apos;espace disque, et réessayez.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export inventory</source>
        <translation>Exporter l&apos;inventaire</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Exporting the inventory…</source>
        <translation>Exportation de l&apos;inventaire…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The boards could not be read: %1
Nothing was written. Close the other programs that use the database and try again.</source>
        <translation>Impossible de lire les cartes&#xa0;: %1
Rien n&apos;a été écrit. Fermez les autres programmes qui utilisent la base de données et réessayez.</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>TESK inventory</source>
        <translation>Inventaire TESK</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Export list</source>
        <translation>Exporter la liste</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pcbs list</source>
        <translation>Liste des PCB</translation>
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
        <translation>Le fichier de base de données est endommagé&#xa0;: une partie de son contenu ne peut pas être lue correctement, et les modifications faites maintenant risquent d&apos;être perdues.

Faites dès maintenant une copie du fichier, avant de continuer, et conservez-la&#xa0;:
%1

Restaurez ensuite votre sauvegarde la plus récente du fichier.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>

What the check found:
%1</source>
        <translation>

Résultat de la vérification&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>FindBoardDlg</name>
    <message>
        <location filename="../src/inventory/FindBoardDlg.cpp" line="-97"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find board</source>
        <translation>Trouver une carte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tag</source>
        <translation>Repère</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Can&apos;t read records.</source>
        <translation>Impossible de lire les enregistrements.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No board has the tag %1.</source>
        <translation>Aucune carte ne porte le repère %1.</translation>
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
        <translation>Liste des jeux</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Can&apos;t read the manufacturers.</source>
        <translation>Impossible de lire les fabricants.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Manufacturer</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game name</source>
        <translation>Nom du jeu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>record</source>
        <translation>enregistrement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This manufacturer no longer exists.</source>
        <translation>Ce fabricant n&apos;existe plus.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Entry can&apos;t be added as it already exists in the database.</source>
        <translation>Impossible d&apos;ajouter l&apos;entrée&#xa0;: elle existe déjà dans la base de données.</translation>
    </message>
</context>
<context>
    <name>GameImport</name>
    <message>
        <location filename="../src/exchange/GameImport.cpp" line="+113"/>
        <source>%1 manufacturers and %2 games are new; %3 games already exist and are kept; %4 sets skipped</source>
        <translation>%1 fabricants et %2 jeux sont nouveaux&#xa0;; %3 jeux existent déjà et sont conservés&#xa0;; %4 jeux ignorés</translation>
    </message>
    <message>
        <location filename="../src/exchange/GameListReading.cpp" line="+85"/>
        <source>%1 at line %2, column %3.</source>
        <translation>%1 à la ligne %2, colonne %3.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>At line %1: a tag, comment or text is longer than %2 bytes, the most one may have.</source>
        <translation>Ligne %1&#xa0;: une balise, un commentaire ou un texte dépasse %2 octets, la taille maximale.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>At line %1: the file declares entities, which a machine list does not have.</source>
        <translation>Ligne %1&#xa0;: le fichier déclare des entités, ce qu&apos;une liste de machines ne fait pas.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>At line %1: the file has more than %2 sets, the most a machine list may have.</source>
        <translation>Ligne %1&#xa0;: le fichier a plus de %2 jeux, le maximum pour une liste de machines.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>At line %1: a name is longer than %2 bytes, the most one may have.</source>
        <translation>Ligne %1&#xa0;: un nom dépasse %2 octets, la taille maximale.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>A quoted field is not closed in the row starting at line %1.</source>
        <translation>Un champ entre guillemets n&apos;est pas fermé dans l&apos;enregistrement qui commence à la ligne %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file is not UTF-8 text. Save it from the spreadsheet as CSV in UTF-8.</source>
        <translation>Le fichier n&apos;est pas du texte UTF-8. Enregistrez-le depuis le tableur au format CSV en UTF-8.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>At line %1: a field is longer than %2 bytes, the most one may have.</source>
        <translation>Ligne %1&#xa0;: un champ dépasse %2 octets, la taille maximale.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>At line %1: the file has more than %2 rows, the most a game list may have.</source>
        <translation>Ligne %1&#xa0;: le fichier a plus de %2 lignes, le maximum pour une liste de jeux.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The file %1 cannot be read: %2.</source>
        <translation>Impossible de lire le fichier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The file is larger than %1 bytes, the most a game list may have.</source>
        <translation>Le fichier dépasse %1 octets, la taille maximale d&apos;une liste de jeux.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reading %1 failed: %2.</source>
        <translation>La lecture de %1 a échoué&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>GamesLayout</name>
    <message>
        <location filename="../src/reference/GamesLayout.ui" line="+11"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>InventoryExport</name>
    <message>
        <location filename="../src/exchange/InventoryExport.cpp" line="+121"/>
        <source>Manufacturer</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translatorcomment>same</translatorcomment>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faults</source>
        <translation>Pannes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tag</source>
        <translation>Repère</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last test</source>
        <translation>Dernier test</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Entries</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last entry</source>
        <translation>Dernière entrée</translation>
    </message>
    <message>
        <location line="+280"/>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Impossible d&apos;écrire le fichier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Writing %1 failed: %2.</source>
        <translation>L&apos;écriture de %1 a échoué&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The file %1 could not be completed: %2.</source>
        <translation>Le fichier %1 n&apos;a pas pu être achevé&#xa0;: %2.</translation>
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
        <translation>Lettre US 3×10, 2,625×1 po</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Letter 2×5, 4×2 in</source>
        <translation>Lettre US 2×5, 4×2 po</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Roll 62×29 mm</source>
        <translation>Rouleau 62×29 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll 89×36 mm</source>
        <translation>Rouleau 89×36 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+20"/>
        <source>Can&apos;t read the boards: %1</source>
        <translation>Impossible de lire les cartes&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <location line="+253"/>
        <source>No code could be made of the tag %1: %2</source>
        <translation>Impossible de faire un code du repère %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cannot write %1.</source>
        <translation>Impossible d&apos;écrire %1.</translation>
    </message>
</context>
<context>
    <name>LabelsDlg</name>
    <message>
        <location filename="../src/exchange/LabelsDlg.cpp" line="+30"/>
        <source>Stripe in the state&apos;s colour</source>
        <translation>Bande de la couleur de l&apos;état</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Give them tags…</source>
        <translation>Leur donner des repères…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save as PDF…</source>
        <translation>Enregistrer en PDF…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Labels</source>
        <translation>Étiquettes</translation>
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
        <translation>Lignes à côté du code</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Manufacturer - game</source>
        <translation>Fabricant - jeu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translatorcomment>same</translatorcomment>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tag</source>
        <translation>Repère</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation>État</translation>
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
        <translation>Planche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page width (mm)</source>
        <translation>Largeur de page (mm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Page height (mm)</source>
        <translation>Hauteur de page (mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label width (mm)</source>
        <translation>Largeur d&apos;étiquette (mm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Label height (mm)</source>
        <translation>Hauteur d&apos;étiquette (mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left margin (mm)</source>
        <translation>Marge gauche (mm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Top margin (mm)</source>
        <translation>Marge haute (mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gap across (mm)</source>
        <translation>Écart horizontal (mm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gap down (mm)</source>
        <translation>Écart vertical (mm)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>First free position</source>
        <translation>Première position libre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copies per board</source>
        <translation>Copies par carte</translation>
    </message>
    <message>
        <location line="+80"/>
        <location line="+5"/>
        <source>board %1</source>
        <translation>carte %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>The tag %1 is on %n boards (%2): a scan could not tell them apart.</source>
        <translation>
            <numerusform>Le repère %1 figure sur %n carte (%2)&#xa0;: une lecture ne pourrait pas les distinguer.</numerusform>
            <numerusform>Le repère %1 figure sur %n cartes (%2)&#xa0;: une lecture ne pourrait pas les distinguer.</numerusform>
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
        <translation>Aucune étiquette de cette taille ne tient sur la page avec ces marges.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The tag %1 does not fit a Code 128 on this label: choose QR Code or Data Matrix.</source>
        <translation>Le repère %1 ne tient pas en Code 128 sur cette étiquette&#xa0;: choisissez QR Code ou Data Matrix.</translation>
    </message>
    <message numerus="yes">
        <location line="+24"/>
        <source>%1 of the %n boards have no tag and so no code.</source>
        <translation>
            <numerusform>Cartes sans repère, donc sans code&#xa0;: %1 sur %n.</numerusform>
            <numerusform>Cartes sans repère, donc sans code&#xa0;: %1 sur %n.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The labels could not be printed: %1</source>
        <translation>Les étiquettes n&apos;ont pas pu être imprimées&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The labels could not be printed.
Check the printer and try again.</source>
        <translation>Les étiquettes n&apos;ont pas pu être imprimées.
Vérifiez l&apos;imprimante et réessayez.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The labels were not saved.
%1
Choose another file name or folder.</source>
        <translation>Les étiquettes n&apos;ont pas été enregistrées.
%1
Choisissez un autre nom de fichier ou un autre dossier.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Give them tags</source>
        <translation>Leur donner des repères</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern of the new tags ({n} is the number, {n:5} the number with five digits):</source>
        <translation>Modèle des nouveaux repères ({n} est le numéro, {n:5} le numéro sur cinq chiffres)&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Can&apos;t update record.</source>
        <translation>Impossible de mettre à jour l&apos;enregistrement.</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n boards were changed or removed meanwhile and got no tag (IDs %1).</source>
        <translation>
            <numerusform>%n carte a été modifiée ou supprimée entre-temps et n&apos;a pas reçu de repère (ID %1).</numerusform>
            <numerusform>%n cartes ont été modifiées ou supprimées entre-temps et n&apos;ont pas reçu de repère (ID %1).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LanguageDlg</name>
    <message>
        <location filename="../src/app/Language.cpp" line="+34"/>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <location filename="../src/app/LanguageDlg.cpp" line="+11"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The language cannot be saved: %1</source>
        <translation>Impossible d&apos;enregistrer la langue&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>LanguageLayout</name>
    <message>
        <location filename="../src/app/LanguageLayout.ui" line="+11"/>
        <source>The new language is used from the next start of TESK on.</source>
        <translation>La nouvelle langue sera utilisée au prochain démarrage de TESK.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>LocationDlg</name>
    <message>
        <location filename="../src/reference/LocationDlg.cpp" line="+10"/>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
</context>
<context>
    <name>LocationLayout</name>
    <message>
        <location filename="../src/reference/LocationLayout.ui" line="+8"/>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>LocationsDlg</name>
    <message>
        <location filename="../src/reference/LocationsDlg.cpp" line="+13"/>
        <source>Locations list</source>
        <translation>Liste des lieux</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Edit location</source>
        <translation>Modifier le lieu</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete location ?</source>
        <translation>Supprimer le lieu&#xa0;?</translation>
    </message>
</context>
<context>
    <name>LocationsLayout</name>
    <message>
        <location filename="../src/reference/LocationsLayout.ui" line="+11"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>MakerDlg</name>
    <message>
        <location filename="../src/reference/MakerDlg.cpp" line="+13"/>
        <source>Manufacturers list</source>
        <translation>Liste des fabricants</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>record</source>
        <translation>enregistrement</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Entry can&apos;t be added as it already exists in the database.</source>
        <translation>Impossible d&apos;ajouter l&apos;entrée&#xa0;: elle existe déjà dans la base de données.</translation>
    </message>
</context>
<context>
    <name>MakersLayout</name>
    <message>
        <location filename="../src/reference/MakersLayout.ui" line="+11"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <location filename="../src/sql/Module.cpp" line="+17"/>
        <source>%1 is missing.</source>
        <translation>%1 est introuvable.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 has no entry %2.</source>
        <translation>%1 n&apos;a pas de point d&apos;entrée %2.</translation>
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
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Comment</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>OriginsDlg</name>
    <message>
        <location filename="../src/reference/OriginsDlg.cpp" line="+13"/>
        <source>Origins list</source>
        <translation>Liste des origines</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comment</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>New origin</source>
        <translation>Nouvelle origine</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Edit origin</source>
        <translation>Modifier l&apos;origine</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Delete origin ?</source>
        <translation>Supprimer l&apos;origine&#xa0;?</translation>
    </message>
</context>
<context>
    <name>OriginsLayout</name>
    <message>
        <location filename="../src/reference/OriginsLayout.ui" line="+11"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>PartFile</name>
    <message>
        <location filename="../src/exchange/PartFile.cpp" line="+48"/>
        <source>Cannot write in the folder %1: %2</source>
        <translation>Impossible d&apos;écrire dans le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot write %1.</source>
        <translation>Impossible d&apos;écrire %1.</translation>
    </message>
</context>
<context>
    <name>PcbDlg</name>
    <message>
        <location filename="../src/inventory/PcbDlg.cpp" line="+31"/>
        <source>Can&apos;t read the analyses and actions.</source>
        <translation>Impossible de lire les analyses et les actions.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Pcb</source>
        <translation>PCB</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t read the games.</source>
        <translation>Impossible de lire les jeux.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Can&apos;t read the types.</source>
        <translation>Impossible de lire les types.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can&apos;t read the states.</source>
        <translation>Impossible de lire les états.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>Not selected</source>
        <translation>Non choisi</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Can&apos;t read the locations.</source>
        <translation>Impossible de lire les lieux.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Can&apos;t read the origins.</source>
        <translation>Impossible de lire les origines.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>This game no longer exists.</source>
        <translation>Ce jeu n&apos;existe plus.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This type no longer exists.</source>
        <translation>Ce type n&apos;existe plus.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This state no longer exists.</source>
        <translation>Cet état n&apos;existe plus.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This location no longer exists.</source>
        <translation>Ce lieu n&apos;existe plus.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This origin no longer exists.</source>
        <translation>Cette origine n&apos;existe plus.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Can&apos;t insert record.</source>
        <translation>Impossible d&apos;insérer l&apos;enregistrement.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Can&apos;t read the board.</source>
        <translation>Impossible de lire la carte.</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+33"/>
        <location filename="../src/inventory/PcbTreeCommands.cpp" line="+40"/>
        <source>This board no longer exists.</source>
        <translation>Cette carte n&apos;existe plus.</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>This board was changed by another program since you opened it.</source>
        <translation>Cette carte a été modifiée par un autre programme depuis son ouverture.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Can&apos;t update record.</source>
        <translation>Impossible de mettre à jour l&apos;enregistrement.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>New PCB</source>
        <translation>Nouveau PCB</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+26"/>
        <source>Edit PCB</source>
        <translation>Modifier le PCB</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Can&apos;t read the fault kinds.</source>
        <translation>Impossible de lire les types de panne.</translation>
    </message>
    <message>
        <location line="-213"/>
        <location line="+295"/>
        <source>Analysis &amp; Actions</source>
        <translation>Analyses et actions</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Add analysis</source>
        <translation>Ajouter une analyse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Link an action</source>
        <translation>Lier une action</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Attachments…</source>
        <translation>Pièces jointes…</translation>
    </message>
    <message>
        <location filename="../src/inventory/PcbTreeCommands.cpp" line="+14"/>
        <source>This entry no longer exists.</source>
        <translation>Cette entrée n&apos;existe plus.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>This entry was changed by another program since you opened it.</source>
        <translation>Cette entrée a été modifiée par un autre programme depuis son ouverture.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Delete entry ?</source>
        <translation>Supprimer l&apos;entrée&#xa0;?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>This entry can&apos;t be removed: an action is now linked under it.</source>
        <translation>Impossible de supprimer cette entrée&#xa0;: une action y est maintenant liée.</translation>
    </message>
</context>
<context>
    <name>PcbFaultDlg</name>
    <message>
        <location filename="../src/reference/PcbFaultDlg.cpp" line="+10"/>
        <source>PCB Fault</source>
        <translation>Panne de PCB</translation>
    </message>
</context>
<context>
    <name>PcbFaultsLayout</name>
    <message>
        <location filename="../src/reference/PcbFaultsLayout.ui" line="+11"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>PcbLayout</name>
    <message>
        <location filename="../src/inventory/PcbLayout.ui" line="+8"/>
        <source>Tested last</source>
        <translation>Testée le</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tag</source>
        <translation>Repère</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fault(s)</source>
        <translation>Panne(s)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Type</source>
        <translatorcomment>same</translatorcomment>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PcbStateDlg</name>
    <message>
        <location filename="../src/reference/PcbStateDlg.cpp" line="+40"/>
        <source>PCB State</source>
        <translation>État de PCB</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>row</source>
        <translation>ligne</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Can&apos;t read records.</source>
        <translation>Impossible de lire les enregistrements.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Can&apos;t update record.</source>
        <translation>Impossible de mettre à jour l&apos;enregistrement.</translation>
    </message>
</context>
<context>
    <name>PcbStatesLayout</name>
    <message>
        <location filename="../src/reference/PcbStatesLayout.ui" line="+8"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>PcbTypeDlg</name>
    <message>
        <location filename="../src/reference/PcbTypeDlg.cpp" line="+10"/>
        <source>PCB Type</source>
        <translation>Type de PCB</translation>
    </message>
</context>
<context>
    <name>PcbTypesLayout</name>
    <message>
        <location filename="../src/reference/PcbTypesLayout.ui" line="+11"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>PcbsDlg</name>
    <message>
        <location filename="../src/inventory/PcbsDlg.cpp" line="+31"/>
        <source>Pcbs list</source>
        <translation>Liste des PCB</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translatorcomment>same</translatorcomment>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tag</source>
        <translation>Repère</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Can&apos;t read records.</source>
        <translation>Impossible de lire les enregistrements.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Do you want to create an initial analysis ?</source>
        <translation>Voulez-vous créer une analyse initiale&#xa0;?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Delete PCB ?</source>
        <translation>Supprimer le PCB&#xa0;?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Can&apos;t delete record.</source>
        <translation>Impossible de supprimer l&apos;enregistrement.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Report…</source>
        <translation>Rapport…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Labels…</source>
        <translation>Étiquettes…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Labels for the list…</source>
        <translation>Étiquettes de la liste…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export list…</source>
        <translation>Exporter la liste…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Attachments…</source>
        <translation>Pièces jointes…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Find board…</source>
        <translation>Trouver une carte…</translation>
    </message>
</context>
<context>
    <name>PcbsLayout</name>
    <message>
        <location filename="../src/inventory/PcbsLayout.ui" line="+8"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fault(s)</source>
        <translation>Panne(s)</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <location filename="../src/widgets/Prompts.cpp" line="+22"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>RefGrid</name>
    <message>
        <location filename="../src/reference/RefChecks.cpp" line="+102"/>
        <location filename="../src/reference/RefGrid.cpp" line="+20"/>
        <source>Entry can&apos;t be deleted, at least one record is using it.</source>
        <translation>Impossible de supprimer l&apos;entrée&#xa0;: au moins un enregistrement l&apos;utilise.</translation>
    </message>
    <message>
        <location filename="../src/reference/RefGrid.cpp" line="+17"/>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
</context>
<context>
    <name>RefWrites</name>
    <message>
        <location filename="../src/reference/RefWrites.cpp" line="+29"/>
        <source>The database did not accept the change.</source>
        <translation>La base de données n&apos;a pas accepté la modification.</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Can&apos;t read the record.</source>
        <translation>Impossible de lire l&apos;enregistrement.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>This record no longer exists.</source>
        <translation>Cet enregistrement n&apos;existe plus.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This record was changed by another program since you opened it.</source>
        <translation>Cet enregistrement a été modifié par un autre programme depuis son ouverture.</translation>
    </message>
</context>
<context>
    <name>ReloadBar</name>
    <message>
        <location filename="../src/inventory/ReloadBar.cpp" line="+15"/>
        <source>Another user has changed the boards.</source>
        <translation>Un autre utilisateur a modifié les cartes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../src/exchange/Report.cpp" line="+140"/>
        <source>analysis</source>
        <translation>analyse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>action, open</source>
        <translation>action, en cours</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>action, finished</source>
        <translation>action, terminée</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+4"/>
        <source>Can&apos;t read the board: %1</source>
        <translation>Impossible de lire la carte&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The board is no longer in the database.</source>
        <translation>La carte n&apos;est plus dans la base de données.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Can&apos;t read the fault kinds: %1</source>
        <translation>Impossible de lire les types de panne&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+7"/>
        <source>Can&apos;t read the board&apos;s analyses and actions: %1</source>
        <translation>Impossible de lire les analyses et les actions de la carte&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manufacturer</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translatorcomment>same</translatorcomment>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faults</source>
        <translation>Pannes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tag</source>
        <translation>Repère</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last test</source>
        <translation>Dernier test</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Analysis &amp; Actions</source>
        <translation>Analyses et actions</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No entries.</source>
        <translation>Aucune entrée.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The attachments could not be read: %1</source>
        <translation>Impossible de lire les pièces jointes&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ReportDlg</name>
    <message>
        <location filename="../src/exchange/ReportDlg.cpp" line="+17"/>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save as PDF…</source>
        <translation>Enregistrer en PDF…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The page could not be printed: %1</source>
        <translation>La page n&apos;a pas pu être imprimée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The page could not be printed.
Check the printer and try again.</source>
        <translation>La page n&apos;a pas pu être imprimée.
Vérifiez l&apos;imprimante et réessayez.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cannot write the PDF file: %1</source>
        <translation>Impossible d&apos;écrire le fichier PDF&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot write the PDF file.</source>
        <translation>Impossible d&apos;écrire le fichier PDF.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The report was not saved.
%1
Choose another file name or folder.</source>
        <translation>Le rapport n&apos;a pas été enregistré.
%1
Choisissez un autre nom de fichier ou un autre dossier.</translation>
    </message>
</context>
<context>
    <name>Restore</name>
    <message>
        <location filename="../src/exchange/Restore.cpp" line="+84"/>
        <source>Cannot write in the folder %1: %2</source>
        <translation>Impossible d&apos;écrire dans le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The file %1 cannot be made.</source>
        <translation>Impossible de créer le fichier %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file %1 cannot be written.</source>
        <translation>Impossible d&apos;écrire le fichier %1.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Nothing was restored: the copy of the attachments is damaged (%1).</source>
        <translation>Rien n&apos;a été restauré&#xa0;: la copie des pièces jointes est endommagée (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing was restored: the copy is damaged (%1).</source>
        <translation>Rien n&apos;a été restauré&#xa0;: la copie est endommagée (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing was restored: in the copy %1, %2 is not a table of stored values.</source>
        <translation>Rien n&apos;a été restauré&#xa0;: dans la copie %1, %2 n&apos;est pas une table de valeurs stockées.</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%n trigger(s)</source>
        <translation>
            <numerusform>%n déclencheur</numerusform>
            <numerusform>%n déclencheurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n view(s)</source>
        <translation>
            <numerusform>%n vue</numerusform>
            <numerusform>%n vues</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n table(s)</source>
        <translation>
            <numerusform>%n table</numerusform>
            <numerusform>%n tables</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n index(es)</source>
        <translation>
            <numerusform>%n index</numerusform>
            <numerusform>%n index</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n colonne</numerusform>
            <numerusform>%n colonnes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Left out of the copy, as the program does not use them: %1.</source>
        <translation>Non repris dans la copie, car le programme ne les utilise pas&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Left out of the copy of the attachments, as the program does not use them: %1.</source>
        <translation>Non repris dans la copie des pièces jointes, car le programme ne les utilise pas&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Left out of the database file, as the program does not use them: %1.</source>
        <translation>Non repris dans le fichier de base de données, car le programme ne les utilise pas&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Left out of the attachments file, as the program does not use them: %1.</source>
        <translation>Non repris dans le fichier des pièces jointes, car le programme ne les utilise pas&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>No database is open.</source>
        <translation>Aucune base de données n&apos;est ouverte.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is the open database file itself.
Choose a backup copy.</source>
        <translation>%1 est le fichier de base de données ouvert lui-même.
Choisissez une copie de sauvegarde.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is the open attachments file itself.
Choose a backup copy.</source>
        <translation>%1 est le fichier des pièces jointes ouvert lui-même.
Choisissez une copie de sauvegarde.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The attachments file %1 is in use by another program; nothing was restored.
Close that program and try again.</source>
        <translation>Le fichier des pièces jointes %1 est utilisé par un autre programme&#xa0;; rien n&apos;a été restauré.
Fermez ce programme et réessayez.</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+79"/>
        <source>Cannot write %1: %2
Nothing was restored.</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2
Rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>The copy cannot be read into a new database (%1); nothing was restored.</source>
        <translation>Impossible de lire la copie dans une nouvelle base de données (%1)&#xa0;; rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The copy of the attachments cannot be read into a new file (%1); nothing was restored.</source>
        <translation>Impossible de lire la copie des pièces jointes dans un nouveau fichier (%1)&#xa0;; rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The open database could not be copied first, so nothing was restored.
%1</source>
        <translation>La base de données ouverte n&apos;a pas pu être copiée au préalable&#xa0;; rien n&apos;a donc été restauré.
%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 exists already; nothing was restored.</source>
        <translation>%1 existe déjà&#xa0;; rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The open attachments file could not be copied first, so nothing was restored.
%1</source>
        <translation>Le fichier des pièces jointes ouvert n&apos;a pas pu être copié au préalable&#xa0;; rien n&apos;a donc été restauré.
%1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The database file is locked by another program; nothing was restored.
Close that program and try again.</source>
        <translation>Le fichier de base de données est verrouillé par un autre programme&#xa0;; rien n&apos;a été restauré.
Fermez ce programme et réessayez.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The restore failed (%1); the open database is as it was.</source>
        <translation>La restauration a échoué (%1)&#xa0;; la base de données ouverte est inchangée.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The restored database did not pass the integrity check (%1), and the database as it was could not be put back: restore %2 with &quot;Restore from backup…&quot;.</source>
        <translation>La base de données restaurée n&apos;a pas passé le contrôle d&apos;intégrité (%1), et la base de données d&apos;avant n&apos;a pas pu être remise en place&#xa0;: restaurez %2 avec «&#xa0;Restaurer une sauvegarde…&#xa0;».</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nothing was restored: the restored database did not pass the integrity check (%1), so the database as it was was put back.</source>
        <translation>Rien n&apos;a été restauré&#xa0;: la base de données restaurée n&apos;a pas passé le contrôle d&apos;intégrité (%1), la base de données d&apos;avant a donc été remise en place.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The attachments of the copy could not take their place (%1): the next start puts them in place.</source>
        <translation>Les pièces jointes de la copie n&apos;ont pas pu être mises en place (%1)&#xa0;: le prochain démarrage les mettra en place.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The attachments file %1 could not be set aside (%2): its attachments belong to the database as it was and may show on the wrong boards. The next start sets it aside; do not open any attachments before.</source>
        <translation>Le fichier des pièces jointes %1 n&apos;a pas pu être mis de côté (%2)&#xa0;: ses pièces jointes appartiennent à la base de données d&apos;avant et peuvent apparaître sur les mauvaises cartes. Le prochain démarrage le mettra de côté&#xa0;; n&apos;ouvrez aucune pièce jointe d&apos;ici là.</translation>
    </message>
    <message>
        <location filename="../src/exchange/RestoreRecord.cpp" line="+120"/>
        <source>The restore from %1 was cut short before it changed anything: the database and its attachments are as they were.</source>
        <translation>La restauration depuis %1 a été interrompue avant toute modification&#xa0;: la base de données et ses pièces jointes sont inchangées.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The restore from %1 was cut short and could not be finished: the database and its attachments may not belong together. Restore %1 again with &quot;Restore from backup…&quot;.</source>
        <translation>La restauration depuis %1 a été interrompue et n&apos;a pas pu être achevée&#xa0;: la base de données et ses pièces jointes peuvent ne pas correspondre. Restaurez de nouveau %1 avec «&#xa0;Restaurer une sauvegarde…&#xa0;».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The restore from %1 was cut short and could not be finished: the database and its attachments may not belong together. Restore %2 (the database as it was before) with &quot;Restore from backup…&quot;.</source>
        <translation>La restauration depuis %1 a été interrompue et n&apos;a pas pu être achevée&#xa0;: la base de données et ses pièces jointes peuvent ne pas correspondre. Restaurez %2 (la base de données d&apos;avant) avec «&#xa0;Restaurer une sauvegarde…&#xa0;».</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>A restore was cut short and its record %1 cannot be read: the database and its attachments may not belong together. Restore the newest TESK-before-restore-… copy with &quot;Restore from backup…&quot;.</source>
        <translation>Une restauration a été interrompue et son journal %1 est illisible&#xa0;: la base de données et ses pièces jointes peuvent ne pas correspondre. Restaurez la copie TESK-before-restore-… la plus récente avec «&#xa0;Restaurer une sauvegarde…&#xa0;».</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The restore from %1 was cut short after the restored database failed its check; the database as it was has been put back.</source>
        <translation>La restauration depuis %1 a été interrompue après l&apos;échec de la vérification de la base restaurée&#xa0;; la base de données d&apos;avant a été remise en place.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The restore from %1 was cut short; it has now been finished. The database as it was before is kept in %2.</source>
        <translation>La restauration depuis %1 a été interrompue&#xa0;; elle est maintenant achevée. La base de données d&apos;avant est conservée dans %2.</translation>
    </message>
</context>
<context>
    <name>SearchNotesDlg</name>
    <message>
        <location filename="../src/search/SearchNotesDlg.cpp" line="+109"/>
        <source>Search notes</source>
        <translation>Rechercher dans les notes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PCB</source>
        <translation>PCB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tag</source>
        <translation>Repère</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translatorcomment>same</translatorcomment>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kind</source>
        <translation>Genre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Can&apos;t read the games.</source>
        <translation>Impossible de lire les jeux.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Reading notes…</source>
        <translation>Lecture des notes…</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+95"/>
        <source>Type the words to look for.</source>
        <translation>Saisissez les mots à rechercher.</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>Can&apos;t read the notes.</source>
        <translation>Impossible de lire les notes.</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>1 match</source>
        <translation>1 résultat</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n matches</source>
        <translation>
            <numerusform>%n résultat</numerusform>
            <numerusform>%n résultats</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchNotesLayout</name>
    <message>
        <location filename="../src/search/SearchNotesLayout.ui" line="+8"/>
        <source>Search</source>
        <translation>Trouver</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open actions only</source>
        <translation>Actions en cours seules</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ServerBackup</name>
    <message>
        <location filename="../src/exchange/ServerBackup.cpp" line="+64"/>
        <location line="+27"/>
        <source>The server&apos;s table %1 cannot be read: %2</source>
        <translation>Impossible de lire la table %1 du serveur&#xa0;: %2</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+18"/>
        <source>The copy&apos;s table %1 cannot be written: %2</source>
        <translation>Impossible d&apos;écrire la table %1 de la copie&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The server&apos;s tables cannot be read: %1</source>
        <translation>Impossible de lire les tables du serveur&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Cannot write the copy %1.</source>
        <translation>Impossible d&apos;écrire la copie %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The copy&apos;s tables could not be made: %1</source>
        <translation>Les tables de la copie n&apos;ont pas pu être créées&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+4"/>
        <source>The copy could not be started: %1</source>
        <translation>La copie n&apos;a pas pu commencer&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The copy could not be written: %1
Check that the disk has room and that you may write there.</source>
        <translation>La copie n&apos;a pas pu être écrite&#xa0;: %1
Vérifiez que le disque a de la place et que vous pouvez y écrire.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cannot write %1: %2
Choose another file name or folder.</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2
Choisissez un autre nom de fichier ou un autre dossier.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The copy %1 was made, but %2, the attachments of an older copy of that name, could not be removed; remove it yourself, or it will be restored with the copy.</source>
        <translation>La copie %1 a été faite, mais %2, le fichier des pièces jointes d&apos;une copie plus ancienne du même nom, n&apos;a pas pu être supprimé&#xa0;; supprimez-le vous-même, sinon il sera restauré avec la copie.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cannot write %1: %2
No copy was made; choose another file name or folder.</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2
Aucune copie n&apos;a été faite&#xa0;; choisissez un autre nom de fichier ou un autre dossier.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+23"/>
        <source>No server database is open.</source>
        <translation>Aucune base de données de serveur n&apos;est ouverte.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The server&apos;s attachments cannot be read: %1</source>
        <translation>Impossible de lire les pièces jointes du serveur&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 has no copy of its attachments (%2); nothing was restored.</source>
        <translation>%1 n&apos;a pas de copie de ses pièces jointes (%2)&#xa0;; rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot read %1.</source>
        <translation>Impossible de lire %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The server&apos;s rows could not be copied first, so nothing was restored.
%1</source>
        <translation>Les lignes du serveur n&apos;ont pas pu être copiées au préalable&#xa0;; rien n&apos;a donc été restauré.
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
        <translation>Rien n&apos;a été copié.
%1</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Nothing was copied: in %1, %2 is not a table of stored values.</source>
        <translation>Rien n&apos;a été copié&#xa0;: dans %1, %2 n&apos;est pas une table de valeurs stockées.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was copied: %1 is damaged (%2).</source>
        <translation>Rien n&apos;a été copié&#xa0;: %1 est endommagé (%2).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copying the inventory to the server…</source>
        <translation>Copie de l&apos;inventaire sur le serveur…</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+30"/>
        <location line="+49"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>The inventory was copied to the server (1 row).</source>
        <translation>L&apos;inventaire a été copié sur le serveur (1 ligne).</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>The inventory was copied to the server (%n rows).</source>
        <translation>
            <numerusform>L&apos;inventaire a été copié sur le serveur (%n ligne).</numerusform>
            <numerusform>L&apos;inventaire a été copié sur le serveur (%n lignes).</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Back up database</source>
        <translation>Sauvegarder la base de données</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copying the server&apos;s rows…</source>
        <translation>Copie des lignes du serveur…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The database could not be backed up.
%1</source>
        <translation>La base de données n&apos;a pas pu être sauvegardée.
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database was copied to %1.</source>
        <translation>La base de données a été copiée dans %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Its attachments were copied to %1.</source>
        <translation>Ses pièces jointes ont été copiées dans %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 has no copy of the attachments beside it (%2).
Restore the database alone? The server&apos;s attachments are kept beside the copy of the server&apos;s rows, not with the restored ones.</source>
        <translation>%1 n&apos;a pas de copie des pièces jointes à côté de lui (%2).
Restaurer la base de données seule&#xa0;? Les pièces jointes du serveur sont conservées à côté de la copie des lignes du serveur, pas avec les lignes restaurées.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nothing was restored.
The server&apos;s attachments cannot be read: %1</source>
        <translation>Rien n&apos;a été restauré.
Impossible de lire les pièces jointes du serveur&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Replace every row of the server database with the content of %1?
A copy of the server&apos;s rows is made first.</source>
        <translation>Remplacer toutes les lignes de la base de données du serveur par le contenu de %1&#xa0;?
Une copie des lignes du serveur est faite d&apos;abord.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Restoring the server database…</source>
        <translation>Restauration de la base de données du serveur…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Nothing was restored.
%1</source>
        <translation>Rien n&apos;a été restauré.
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server database was restored from %1.
Its rows as they were before are kept in %2.</source>
        <translation>La base de données du serveur a été restaurée depuis %1.
Ses lignes d&apos;avant sont conservées dans %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Its attachments as they were before are kept in %1.</source>
        <translation>Ses pièces jointes d&apos;avant sont conservées dans %1.</translation>
    </message>
</context>
<context>
    <name>ServerConfig</name>
    <message>
        <location filename="../src/app/ServerConfig.cpp" line="+33"/>
        <source>The connection string cannot be read: %1</source>
        <translation>Impossible de lire la chaîne de connexion&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>The connection string must be one line.</source>
        <translation>La chaîne de connexion doit tenir sur une seule ligne.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A password is not written into TESK.ini.</source>
        <translation>Aucun mot de passe n&apos;est écrit dans TESK.ini.</translation>
    </message>
    <message>
        <location line="+189"/>
        <source>(a connection string that cannot be read)</source>
        <translation>(une chaîne de connexion illisible)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(not shown without the PostgreSQL client library)</source>
        <translation>(non affiché sans la bibliothèque cliente PostgreSQL)</translation>
    </message>
</context>
<context>
    <name>ServerCopy</name>
    <message>
        <location filename="../src/exchange/ServerCopy.cpp" line="+72"/>
        <source>no value, where the key belongs</source>
        <translation>aucune valeur, là où doit se trouver la clé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>binary data (%1 bytes)</source>
        <translation>données binaires (%1 octets)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the number %1, where a whole number belongs</source>
        <translation>le nombre %1, là où doit se trouver un nombre entier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the text &quot;%1&quot;, where a whole number belongs</source>
        <translation>le texte «&#xa0;%1&#xa0;», là où doit se trouver un nombre entier</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>text that is not valid UTF-8 or holds a NUL character</source>
        <translation>du texte qui n&apos;est pas de l&apos;UTF-8 valide ou qui contient un caractère NUL</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&quot;%1&quot;, which is not a date (year-month-day)</source>
        <translation>«&#xa0;%1&#xa0;», qui n&apos;est pas une date (année-mois-jour)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&quot;%1&quot;, which is not a date and time</source>
        <translation>«&#xa0;%1&#xa0;», qui n&apos;est pas une date et heure</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>(none)</source>
        <translation>(aucune valeur)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>No database file and server database are open.</source>
        <translation>Ni fichier de base de données ni base de données de serveur n&apos;est ouvert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tables could not be made on the server: %1</source>
        <translation>Les tables n&apos;ont pas pu être créées sur le serveur&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+134"/>
        <location line="+46"/>
        <source>The table %1 of the file cannot be read: %2</source>
        <translation>Impossible de lire la table %1 du fichier&#xa0;: %2</translation>
    </message>
    <message>
        <location line="-169"/>
        <location line="+8"/>
        <source>The server refused to start the copy: %1</source>
        <translation>Le serveur a refusé de commencer la copie&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The server did not store the rows: %1</source>
        <translation>Le serveur n&apos;a pas enregistré les lignes&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>The server&apos;s table %1 cannot be read: %2</source>
        <translation>Impossible de lire la table %1 du serveur&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server database already holds 1 board. An inventory is copied only into a database without boards.</source>
        <translation>La base de données du serveur contient déjà 1 carte. Un inventaire n&apos;est copié que dans une base de données sans cartes.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>The server database already holds %n boards. An inventory is copied only into a database without boards.</source>
        <translation>
            <numerusform>La base de données du serveur contient déjà %n carte. Un inventaire n&apos;est copié que dans une base de données sans cartes.</numerusform>
            <numerusform>La base de données du serveur contient déjà %n cartes. Un inventaire n&apos;est copié que dans une base de données sans cartes.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The server database already holds rows in %1. An inventory is copied only into an empty database.</source>
        <translation>La base de données du serveur contient déjà des lignes dans %1. Un inventaire n&apos;est copié que dans une base de données vide.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The server&apos;s rows of %1 could not be removed: %2</source>
        <translation>Les lignes de %1 du serveur n&apos;ont pas pu être supprimées&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The row of %1 with ID %2 holds in %3 %4, which the server&apos;s column does not take.</source>
        <translation>La ligne de %1 d&apos;ID %2 contient dans %3 %4, ce que la colonne du serveur n&apos;accepte pas.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The server refused the rows of %1: %2</source>
        <translation>Le serveur a refusé les lignes de %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The key of %1 could not be moved past the copied rows: %2</source>
        <translation>La clé de %1 n&apos;a pas pu être avancée au-delà des lignes copiées&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ServerWaitBox</name>
    <message>
        <location filename="../src/widgets/ServerWait.cpp" line="+45"/>
        <location line="+3"/>
        <source>Waiting for the server…</source>
        <translation>En attente du serveur…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SharedInventoryDlg</name>
    <message>
        <location filename="../src/app/SharedInventoryDlg.cpp" line="+35"/>
        <source>Shared inventory</source>
        <translation>Inventaire partagé</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The &quot;server&quot; line of %1 is not shown here.
%2
OK replaces it with the server of this form.</source>
        <translation>La ligne «&#xa0;server&#xa0;» de %1 n&apos;est pas affichée ici.
%2
OK la remplace par le serveur de ce formulaire.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Enter the database&apos;s name.</source>
        <translation>Saisissez le nom de la base de données.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The port is a number from 1 to 65535.</source>
        <translation>Le port est un nombre de 1 à 65535.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Connected to %1.</source>
        <translation>Connecté à %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Can&apos;t connect to %1:
%2</source>
        <translation>Impossible de se connecter à %1&#xa0;:
%2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The password could not be saved.
%1</source>
        <translation>Le mot de passe n&apos;a pas pu être enregistré.
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+10"/>
        <source>TESK.ini could not be written.
%1</source>
        <translation>Impossible d&apos;écrire TESK.ini.
%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>TESK uses the new database from its next start on. Restart TESK now?</source>
        <translation>TESK utilisera la nouvelle base de données à partir du prochain démarrage. Redémarrer TESK maintenant&#xa0;?</translation>
    </message>
</context>
<context>
    <name>SharedInventoryLayout</name>
    <message>
        <location filename="../src/app/SharedInventoryLayout.ui" line="+8"/>
        <source>Host</source>
        <translation>Hôte</translation>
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
        <translation>Base</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SSL mode</source>
        <translation>Mode SSL</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Read from a standby when there is one</source>
        <translation>Lire sur un serveur de secours s&apos;il y en a un</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Test connection</source>
        <translation>Tester</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use this computer&apos;s file</source>
        <translation>Utiliser le fichier local</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy this inventory to the server…</source>
        <translation>Copier cet inventaire sur le serveur…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <location filename="../src/app/SingleInstance.cpp" line="+144"/>
        <source>TESK is already running on this file (by user %1, process %2).</source>
        <translation>TESK est déjà en cours d&apos;exécution sur ce fichier (utilisateur %1, processus %2).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>TESK is already running on this file.</source>
        <translation>TESK est déjà en cours d&apos;exécution sur ce fichier.</translation>
    </message>
</context>
<context>
    <name>SqlArray</name>
    <message>
        <location filename="../src/inventory/PcbTreeCommands.cpp" line="+5"/>
        <location filename="../src/reference/RefGrid.cpp" line="-12"/>
        <location filename="../src/widgets/SqlArray.cpp" line="+295"/>
        <source>Can&apos;t delete record.</source>
        <translation>Impossible de supprimer l&apos;enregistrement.</translation>
    </message>
    <message>
        <location line="-32"/>
        <location filename="../src/reference/RefWrites.cpp" line="+7"/>
        <location filename="../src/widgets/SqlArray.cpp" line="-14"/>
        <source>Can&apos;t update record.</source>
        <translation>Impossible de mettre à jour l&apos;enregistrement.</translation>
    </message>
    <message>
        <location filename="../src/widgets/SqlArray.cpp" line="-224"/>
        <source>record</source>
        <translation>enregistrement</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Insert %s</source>
        <translation>Insérer %s</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Can&apos;t read records.</source>
        <translation>Impossible de lire les enregistrements.</translation>
    </message>
    <message>
        <location filename="../src/inventory/PcbTreeCommands.cpp" line="-57"/>
        <location line="+29"/>
        <location filename="../src/widgets/SqlArray.cpp" line="+97"/>
        <source>Can&apos;t insert record.</source>
        <translation>Impossible d&apos;insérer l&apos;enregistrement.</translation>
    </message>
    <message>
        <location filename="../src/widgets/SqlArray.cpp" line="+33"/>
        <source>This record no longer exists.</source>
        <translation>Cet enregistrement n&apos;existe plus.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This record was changed by another program since you opened it.</source>
        <translation>Cet enregistrement a été modifié par un autre programme depuis son ouverture.</translation>
    </message>
</context>
<context>
    <name>StatisticsDlg</name>
    <message>
        <location filename="../src/statistics/StatisticsDlg.cpp" line="+65"/>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Save as PNG…</source>
        <translation>Enregistrer en PNG…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+55"/>
        <location line="+35"/>
        <source>Can&apos;t read %1.</source>
        <translation>Impossible de lire %1.</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Boards: %1     Open actions: %2     Not tested for more than a year, or never: %3</source>
        <translation>Cartes&#xa0;: %1     Actions en cours&#xa0;: %2     Non testées depuis plus d&apos;un an, ou jamais&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Can&apos;t read the figures.</source>
        <translation>Impossible de lire les chiffres.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No boards yet</source>
        <translation>Aucune carte pour l&apos;instant</translation>
    </message>
    <message>
        <location line="-68"/>
        <location line="+88"/>
        <source>Boards by state</source>
        <translation>Cartes par état</translation>
    </message>
    <message>
        <location line="-87"/>
        <location line="+106"/>
        <source>Boards by type</source>
        <translation>Cartes par type</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>Manufacturers</source>
        <translation>Fabricants</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Entries per month</source>
        <translation>Entrées par mois</translation>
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
        <translation>Les %1 fabricants ayant le plus de cartes</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Boards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Entries per month, %1 to %2</source>
        <translation>Entrées par mois, de %1 à %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Analyses</source>
        <translatorcomment>same</translatorcomment>
        <translation>Analyses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Actions</source>
        <translatorcomment>same</translatorcomment>
        <translation>Actions</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Save chart</source>
        <translation>Enregistrer le graphique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG images (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t save the chart as %1.</source>
        <translation>Impossible d&apos;enregistrer le graphique sous %1.</translation>
    </message>
</context>
<context>
    <name>StocktakeDlg</name>
    <message>
        <location filename="../src/inventory/StocktakeDlg.cpp" line="+24"/>
        <source>Undo last</source>
        <translation>Annuler la dernière lecture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+16"/>
        <source>Stocktake</source>
        <translation>Inventaire physique</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Can&apos;t read the locations.</source>
        <translation>Impossible de lire les lieux.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Tag</source>
        <translation>Repère</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Board</source>
        <translation>Carte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Old location</source>
        <translation>Ancien lieu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>put back</source>
        <translation>remise en place</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>moved</source>
        <translation>déplacée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>already here</source>
        <translation>déjà ici</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no board has this tag</source>
        <translation>aucune carte ne porte ce repère</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>several boards have this tag: not moved</source>
        <translation>plusieurs cartes portent ce repère&#xa0;: non déplacée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>board removed meanwhile</source>
        <translation>carte supprimée entre-temps</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>board changed meanwhile: not moved</source>
        <translation>carte modifiée entre-temps&#xa0;: non déplacée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not moved: the database failed</source>
        <translation>non déplacée&#xa0;: échec de la base de données</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+19"/>
        <source>Can&apos;t update record.</source>
        <translation>Impossible de mettre à jour l&apos;enregistrement.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Can&apos;t read records.</source>
        <translation>Impossible de lire les enregistrements.</translation>
    </message>
</context>
<context>
    <name>TESK</name>
    <message>
        <location filename="../src/app/Modules.cpp" line="+18"/>
        <source>The window &quot;%1&quot; cannot be opened: %2
Install TESK again with all its files.</source>
        <translation>Impossible d&apos;ouvrir la fenêtre «&#xa0;%1&#xa0;»&#xa0;: %2
Réinstallez TESK avec tous ses fichiers.</translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="+77"/>
        <source>Can&apos;t create or open database file
</source>
        <translation>Impossible de créer ou d&apos;ouvrir le fichier de base de données
</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>%1 held another program&apos;s tables and no TESK inventory. TESK added its own tables to it and left the others as they were; the file as it was is kept in %2.</source>
        <translation>%1 contenait les tables d&apos;un autre programme et aucun inventaire TESK. TESK y a ajouté ses propres tables sans toucher aux autres&#xa0;; le fichier d&apos;origine est conservé dans %2.</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Can&apos;t open the database on the server %1: %2</source>
        <translation>Impossible d&apos;ouvrir la base de données sur le serveur %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
To use this computer&apos;s file instead, take the &quot;server&quot; line out of %1.
</source>
        <translation>
Pour utiliser plutôt le fichier de cet ordinateur, retirez la ligne «&#xa0;server&#xa0;» de %1.
</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>

Choose another server, or this computer&apos;s file?</source>
        <translation>

Choisir un autre serveur, ou le fichier de cet ordinateur&#xa0;?</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Can&apos;t read %1
</source>
        <translation>Impossible de lire %1
</translation>
    </message>
    <message>
        <location filename="../src/app/TESK.cpp" line="+63"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manufacturers</source>
        <translation>Fabricants</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Games</source>
        <translation>Jeux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Locations</source>
        <translation>Lieux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Origins</source>
        <translation>Origines</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import games…</source>
        <translation>Importer des jeux…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export inventory…</source>
        <translation>Exporter l&apos;inventaire…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back up database…</source>
        <translation>Sauvegarder la base de données…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restore from backup…</source>
        <translation>Restaurer une sauvegarde…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Shared inventory…</source>
        <translation>Inventaire partagé…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PCB</source>
        <translation>PCB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PCB list</source>
        <translation>Liste des PCB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find board…</source>
        <translation>Trouver une carte…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stocktake…</source>
        <translation>Inventaire physique…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search notes…</source>
        <translation>Rechercher dans les notes…</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Options</source>
        <translatorcomment>same</translatorcomment>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default values</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PCB Faults</source>
        <translation>Pannes de PCB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PCB States</source>
        <translation>États de PCB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PCB Types</source>
        <translation>Types de PCB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language…</source>
        <translation>Langue…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit TESK ?</source>
        <translation>Quitter TESK&#xa0;?</translation>
    </message>
</context>
<context>
    <name>UnscannedDlg</name>
    <message>
        <location filename="../src/inventory/StocktakeDlg.cpp" line="+17"/>
        <source>Export list…</source>
        <translation>Exporter la liste…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not scanned at %1</source>
        <translation>Non lues dans %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every board stored at %1 was scanned.</source>
        <translation>Toutes les cartes rangées dans %1 ont été lues.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n boards stored at %1 were not scanned:</source>
        <translation>
            <numerusform>%n carte rangée dans %1 n&apos;a pas été lue&#xa0;:</numerusform>
            <numerusform>%n cartes rangées dans %1 n&apos;ont pas été lues&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Board</source>
        <translation>Carte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tag</source>
        <translation>Repère</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ValueCtrl</name>
    <message>
        <location filename="../src/widgets/DropList.cpp" line="+120"/>
        <location filename="../src/widgets/EditDate.cpp" line="-282"/>
        <source>Null value not allowed.</source>
        <translation>Valeur vide non autorisée.</translation>
    </message>
    <message>
        <location filename="../src/widgets/EditDate.cpp" line="+5"/>
        <source>Invalid date !</source>
        <translation>Date non valide&#xa0;!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid time !</source>
        <translation>Heure non valide&#xa0;!</translation>
    </message>
</context>
</TS>
