<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutDlg</name>
    <message>
        <location filename="../src/app/AboutDlg.cpp" line="+14"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Created by the TESK developers</source>
        <translation>Creado por los desarrolladores de TESK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Homepage</source>
        <translation>Página web</translation>
    </message>
</context>
<context>
    <name>ActionDlg</name>
    <message>
        <location filename="../src/inventory/ActionDlg.cpp" line="+26"/>
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Can&apos;t read the entry.</source>
        <translation>No se puede leer la entrada.</translation>
    </message>
</context>
<context>
    <name>ActionLayout</name>
    <message>
        <location filename="../src/inventory/ActionLayout.ui" line="+11"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Comment</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Finished</source>
        <translation>Terminada</translation>
    </message>
</context>
<context>
    <name>ArrayCtrl</name>
    <message>
        <location filename="../src/widgets/ArrayCtrl.cpp" line="+360"/>
        <source>Append %s</source>
        <translation>Añadir %s</translation>
    </message>
    <message>
        <location filename="../src/widgets/GridEditing.cpp" line="+58"/>
        <source>row</source>
        <translation>fila</translation>
    </message>
    <message>
        <location line="+235"/>
        <source>Do you really want to delete the selected %s ?</source>
        <translation>¿Seguro que desea eliminar la selección (%s)?</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Edit %s</source>
        <translation>Editar %s</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete %s	Delete</source>
        <translation>Eliminar %s	Supr</translation>
    </message>
</context>
<context>
    <name>AttachmentLinks</name>
    <message>
        <location filename="../src/inventory/AttachmentLinks.cpp" line="+21"/>
        <source>The attachments in the server&apos;s database could not be updated for this change; the change itself is saved.</source>
        <translation>No se pudieron actualizar los adjuntos de la base de datos del servidor para este cambio; el cambio en sí está guardado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The attachments file %1 could not be updated for this change; the change itself is saved.</source>
        <translation>No se pudo actualizar el archivo de adjuntos %1 para este cambio; el cambio en sí está guardado.</translation>
    </message>
</context>
<context>
    <name>AttachmentStore</name>
    <message>
        <location filename="../src/attachments/AttachmentContent.cpp" line="+35"/>
        <source>%1 is not a file.</source>
        <translation>%1 no es un archivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is larger than 50 MB and can&apos;t be attached.</source>
        <translation>%1 ocupa más de 50 MB y no se puede adjuntar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>%1 can&apos;t be read.</source>
        <translation>No se puede leer %1.</translation>
    </message>
    <message>
        <location filename="../src/attachments/AttachmentStore.cpp" line="+42"/>
        <source>the server&apos;s database</source>
        <translation>la base de datos del servidor</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The attachments file %1 can&apos;t be read.</source>
        <translation>No se puede leer el archivo de adjuntos %1.</translation>
    </message>
    <message>
        <location filename="../src/attachments/AttachmentsServerCopy.cpp" line="+306"/>
        <location filename="../src/attachments/AttachmentStore.cpp" line="+2"/>
        <source>The attachments can&apos;t be read from the server&apos;s database.</source>
        <translation>No se pueden leer los adjuntos de la base de datos del servidor.</translation>
    </message>
    <message>
        <location filename="../src/attachments/AttachmentStore.cpp" line="+23"/>
        <location line="+424"/>
        <source>The inventory is not open.</source>
        <translation>El inventario no está abierto.</translation>
    </message>
    <message>
        <location line="-414"/>
        <source>The attachments file %1 can&apos;t be opened: it is damaged, read-only or not a database file. The inventory itself is not affected.</source>
        <translation>No se puede abrir el archivo de adjuntos %1: está dañado, es de solo lectura o no es una base de datos. El inventario no se ve afectado.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The attachments file %1 can&apos;t be written.</source>
        <translation>No se puede escribir el archivo de adjuntos %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The attachments&apos; tables can&apos;t be made in the server&apos;s database.</source>
        <translation>No se pueden crear las tablas de adjuntos en la base de datos del servidor.</translation>
    </message>
    <message>
        <location filename="../src/attachments/AttachmentsServerCopy.cpp" line="-34"/>
        <location filename="../src/attachments/AttachmentStore.cpp" line="+32"/>
        <source>The attachments can&apos;t be read from %1.</source>
        <translation>No se pueden leer los adjuntos de %1.</translation>
    </message>
    <message>
        <location filename="../src/attachments/AttachmentStore.cpp" line="+200"/>
        <source>The attachment&apos;s content is no longer in %1.</source>
        <translation>El contenido del adjunto ya no está en %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The attachment&apos;s content in %1 is damaged.</source>
        <translation>El contenido del adjunto en %1 está dañado.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 can&apos;t be stored in the attachments file %2.</source>
        <translation>No se puede guardar %1 en el archivo de adjuntos %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 can&apos;t be stored in the server&apos;s database.</source>
        <translation>No se puede guardar %1 en la base de datos del servidor.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The attachment is no longer there.</source>
        <translation>El adjunto ya no existe.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The caption can&apos;t be stored in the attachments file %1.</source>
        <translation>No se puede guardar el título en el archivo de adjuntos %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The caption can&apos;t be stored in the server&apos;s database.</source>
        <translation>No se puede guardar el título en la base de datos del servidor.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The board&apos;s attachments can&apos;t be removed from %1.</source>
        <translation>No se pueden eliminar de %1 los adjuntos de la placa.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The entry&apos;s attachments can&apos;t be removed from %1.</source>
        <translation>No se pueden eliminar de %1 los adjuntos de la entrada.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>The inventory can&apos;t be read.</source>
        <translation>No se puede leer el inventario.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The attachments can&apos;t be removed from %1.</source>
        <translation>No se pueden eliminar los adjuntos de %1.</translation>
    </message>
    <message>
        <location filename="../src/attachments/AttachmentsServerCopy.cpp" line="-4"/>
        <location line="+25"/>
        <source>The server&apos;s database is not open.</source>
        <translation>La base de datos del servidor no está abierta.</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>The attachments can&apos;t be copied to the server.</source>
        <translation>No se pueden copiar los adjuntos al servidor.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+34"/>
        <source>The copy of the attachments was cancelled. Nothing was copied.</source>
        <translation>Se canceló la copia de los adjuntos. No se ha copiado nada.</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>The attachments can&apos;t be copied to the server: the row %2 of %1 holds a value that the server&apos;s column %3 does not take. Nothing was copied.</source>
        <translation>No se pueden copiar los adjuntos al servidor: la fila %2 de %1 contiene un valor que la columna %3 del servidor no admite. No se ha copiado nada.</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+7"/>
        <source>The copy of the attachments %1 can&apos;t be written.</source>
        <translation>No se puede escribir la copia de los adjuntos %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The attachments can&apos;t be copied from the server: the row %2 of %1 holds a value that the copy&apos;s column %3 does not take. Nothing was copied.</source>
        <translation>No se pueden copiar los adjuntos del servidor: la fila %2 de %1 contiene un valor que la columna %3 de la copia no admite. No se ha copiado nada.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>The attachments can&apos;t be removed from the server&apos;s database.</source>
        <translation>No se pueden eliminar los adjuntos de la base de datos del servidor.</translation>
    </message>
</context>
<context>
    <name>AttachmentsDlg</name>
    <message>
        <location filename="../src/attachments/AttachmentsDlg.cpp" line="+81"/>
        <location line="+139"/>
        <source>Attachments</source>
        <translation>Adjuntos</translation>
    </message>
    <message>
        <location line="-91"/>
        <source>Add…</source>
        <translation>Añadir…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caption</source>
        <translation>Título</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1: no files yet. Add them with &quot;Add…&quot; or drop them here.</source>
        <translation>%1: aún no hay archivos. Añádalos con «Añadir…» o suéltelos aquí.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: 1 file</source>
        <translation>%1: 1 archivo</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Files…</source>
        <translation>Archivos…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whole folder…</source>
        <translation>Carpeta entera…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures and documents (*.jpg *.jpeg *.png *.webp *.pdf *.txt);;All files (*)</source>
        <translation>Imágenes y documentos (*.jpg *.jpeg *.png *.webp *.pdf *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add a folder</source>
        <translation>Añadir una carpeta</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Adding files…</source>
        <translation>Añadiendo archivos…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Adding %1 (%2 of %3)…</source>
        <translation>Añadiendo %1 (%2 de %3)…</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>… and %1 more.</source>
        <translation>… y %1 más.</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>There is no folder for a copy to open: %1</source>
        <translation>No hay ninguna carpeta para la copia que se va a abrir: %1</translation>
    </message>
    <message numerus="yes">
        <location line="-113"/>
        <source>%1: %n files</source>
        <translation>
            <numerusform>%1: %n archivo</numerusform>
            <numerusform>%1: %n archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+91"/>
        <source>%n files could not be added:</source>
        <translation>
            <numerusform>No se pudo añadir %n archivo:</numerusform>
            <numerusform>No se pudieron añadir %n archivos:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>… and %n more.</source>
        <translation>
            <numerusform>… y %n más.</numerusform>
            <numerusform>… y %n más.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>A copy of %1 can&apos;t be written to %2.
%3</source>
        <translation>No se puede escribir una copia de %1 en %2.
%3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is no program to open %1.</source>
        <translation>No hay ningún programa para abrir %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 can&apos;t be written.
%2</source>
        <translation>No se puede escribir %1.
%2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remove &quot;%1&quot;?</source>
        <translation>¿Eliminar «%1»?</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Every attachment belongs to a board or an entry that exists.</source>
        <translation>Todos los adjuntos pertenecen a una placa o una entrada existente.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (board %2, entry %3)</source>
        <translation>%1 (placa %2, entrada %3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (board %2)</source>
        <translation>%1 (placa %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>One attachment belongs to a board or an entry that no longer exists:</source>
        <translation>Un adjunto pertenece a una placa o una entrada que ya no existe:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 attachments belong to a board or an entry that no longer exists:</source>
        <translation>%1 adjuntos pertenecen a una placa o una entrada que ya no existe:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove them?</source>
        <translation>¿Eliminarlos?</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1 can&apos;t be shown: the picture can&apos;t be read.</source>
        <translation>No se puede mostrar %1: no se puede leer la imagen.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Left, Right: the previous, the next picture   1: 100 %   0: fit   wheel, +, -: zoom   Escape: back to the files</source>
        <translation>Izquierda, Derecha: imagen anterior, siguiente   1: 100 %   0: ajustar   rueda, +, -: zoom   Esc: volver a los archivos</translation>
    </message>
</context>
<context>
    <name>AttachmentsLayout</name>
    <message>
        <location filename="../src/attachments/AttachmentsLayout.ui" line="+17"/>
        <source>Add…</source>
        <translation>Añadir…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save as…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clean up</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <location filename="../src/exchange/Backup.cpp" line="+192"/>
        <source>Cannot write in the folder %1: %2
Choose a folder you may write to.</source>
        <translation>No se puede escribir en la carpeta %1: %2
Elija una carpeta en la que pueda escribir.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The database file %1 does not exist.</source>
        <translation>El archivo de base de datos %1 no existe.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A copy cannot replace the open database file itself.
Choose another file name.</source>
        <translation>Una copia no puede sustituir al propio archivo de base de datos abierto.
Elija otro nombre de archivo.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cannot read the database file: %1</source>
        <translation>No se puede leer el archivo de base de datos: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot write the copy: %1</source>
        <translation>No se puede escribir la copia: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The database file is locked by another program.
Close it and try again.</source>
        <translation>Otro programa tiene bloqueado el archivo de base de datos.
Ciérrelo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The copy failed: %1
Check that the disk has room and that you may write there.</source>
        <translation>La copia falló: %1
Compruebe que el disco tiene espacio y que puede escribir en él.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The copy did not pass the integrity check:
%1</source>
        <translation>La copia no superó la comprobación de integridad:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot write %1: %2
Choose another file name or folder.</source>
        <translation>No se puede escribir %1: %2
Elija otro nombre de archivo u otra carpeta.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not a file.</source>
        <translation>%1 no es un archivo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not an SQLite database.</source>
        <translation>%1 no es una base de datos SQLite.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 cannot be opened: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a readable SQLite database: %2</source>
        <translation>%1 no es una base de datos SQLite legible: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>table %1</source>
        <translation>tabla %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>column %1.%2</source>
        <translation>columna %1.%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a TESK database: it lacks %2.</source>
        <translation>%1 no es una base de datos de TESK (falta: %2).</translation>
    </message>
    <message>
        <location filename="../src/sql/SqlBackup.cpp" line="+31"/>
        <source>out of memory</source>
        <translation>memoria agotada</translation>
    </message>
</context>
<context>
    <name>BackupCommands</name>
    <message>
        <location filename="../src/exchange/BackupCommands.cpp" line="+32"/>
        <source>Back up database</source>
        <translation>Copia de seguridad de la base de datos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copying the database…</source>
        <translation>Copiando la base de datos…</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+48"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>The database could not be backed up.
%1</source>
        <translation>No se pudo hacer la copia de seguridad de la base de datos.
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database was copied to %1.</source>
        <translation>La base de datos se ha copiado en %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its attachments were copied to %1.</source>
        <translation>Sus adjuntos se han copiado en %1.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 has no copy of the attachments beside it (%2).
Restore the database alone? The attachments in %3 are kept beside the copy of the open database, not with the restored one.</source>
        <translation>%1 no tiene al lado una copia de los adjuntos (%2).
¿Restaurar solo la base de datos? Los adjuntos de %3 se conservan junto a la copia de la base de datos abierta, no con la restaurada.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Replace everything in the open database with the content of %1?
A copy of the open database is made first.</source>
        <translation>¿Sustituir todo el contenido de la base de datos abierta por el de %1?
Antes se hace una copia de la base de datos abierta.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copying the open database first…</source>
        <translation>Copiando primero la base de datos abierta…</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/exchange/ProgressWindow.cpp" line="+38"/>
        <source>Nothing was restored.
%1</source>
        <translation>No se ha restaurado nada.
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The database was restored from %1.
The database as it was before is kept in %2.</source>
        <translation>La base de datos se ha restaurado desde %1.
La base de datos tal como estaba antes se conserva en %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Its attachments as they were before are kept in %1.</source>
        <translation>Sus adjuntos tal como estaban antes se conservan en %1.</translation>
    </message>
    <message>
        <location filename="../src/exchange/ProgressWindow.cpp" line="-13"/>
        <source>Database files (*.db);;All files (*)</source>
        <translation>Archivos de base de datos (*.db);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Restore from backup</source>
        <translation>Restaurar copia de seguridad</translation>
    </message>
</context>
<context>
    <name>BackupPair</name>
    <message>
        <location filename="../src/exchange/BackupPair.cpp" line="+39"/>
        <source>Cannot write in the folder %1: %2</source>
        <translation>No se puede escribir en la carpeta %1: %2</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+14"/>
        <source>A copy cannot replace the attachments file %1 itself.
Choose another file name.</source>
        <translation>Una copia no puede sustituir al propio archivo de adjuntos %1.
Elija otro nombre de archivo.</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>The copy %1 was made, but %2, the attachments of an older copy of that name, could not be removed; remove it yourself, or it will be restored with the copy.</source>
        <translation>Se ha hecho la copia %1, pero no se pudo eliminar %2, los adjuntos de una copia anterior con ese nombre; elimínelo usted mismo o se restaurará con la copia.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The attachments file %1 could not be copied, so no copy was made.
%2</source>
        <translation>No se pudo copiar el archivo de adjuntos %1, así que no se ha hecho ninguna copia.
%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 exists already.</source>
        <translation>%1 ya existe.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cannot write %1: %2
No copy was made; choose another file name or folder.</source>
        <translation>No se puede escribir %1: %2
No se ha hecho ninguna copia; elija otro nombre de archivo u otra carpeta.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 has no copy of its attachments (%2); nothing was restored.</source>
        <translation>%1 no tiene copia de sus adjuntos (%2); no se ha restaurado nada.</translation>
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
        <translation>placa %1</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>This board no longer exists.</source>
        <translation>Esta placa ya no existe.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This board was changed by another program since you scanned it.</source>
        <translation>Otro programa ha cambiado esta placa desde que la escaneó.</translation>
    </message>
</context>
<context>
    <name>BoardTags</name>
    <message>
        <location filename="../src/exchange/BoardTags.cpp" line="+22"/>
        <source>The pattern needs a place for the number, such as {n} or {n:5}.</source>
        <translation>El patrón necesita un lugar para el número, como {n} o {n:5}.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The pattern may hold only one place for the number.</source>
        <translation>El patrón solo puede tener un lugar para el número.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The number&apos;s width must lie between 1 and 18.</source>
        <translation>El ancho del número debe estar entre 1 y 18.</translation>
    </message>
    <message>
        <location line="+116"/>
        <location line="+12"/>
        <source>Can&apos;t read the tags: %1</source>
        <translation>No se pueden leer las referencias: %1</translation>
    </message>
</context>
<context>
    <name>ChooseBoardDlg</name>
    <message>
        <location filename="../src/inventory/FindBoardDlg.cpp" line="+109"/>
        <source>Boards with the tag %1</source>
        <translation>Placas con la referencia %1</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n boards have the tag %1. Choose one:</source>
        <translation>
            <numerusform>%n placa tiene la referencia %1. Elíjala:</numerusform>
            <numerusform>%n placas tienen la referencia %1. Elija una:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CollectionFigures</name>
    <message>
        <location filename="../src/statistics/CollectionFigures.cpp" line="+142"/>
        <source>the states</source>
        <translation>los estados</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the boards of a state</source>
        <translation>las placas de un estado</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the boards per type</source>
        <translation>las placas por tipo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the boards per manufacturer</source>
        <translation>las placas por fabricante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the open actions</source>
        <translation>las acciones abiertas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the entries per month</source>
        <translation>las entradas por mes</translation>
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
        <translation>Más...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Colour</source>
        <translation>Color</translation>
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
        <translation>Error de base de datos</translation>
    </message>
</context>
<context>
    <name>DatabaseErrorLayout</name>
    <message>
        <location filename="../src/widgets/DatabaseErrorLayout.ui" line="+20"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>DateFormat</name>
    <message>
        <location filename="../src/sql/DateFormat.cpp" line="+99"/>
        <source>January</source>
        <translation>enero</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>February</source>
        <translation>febrero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>May</source>
        <translation>mayo</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>June</source>
        <translation>junio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>julio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>October</source>
        <translation>octubre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>November</source>
        <translation>noviembre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>December</source>
        <translation>diciembre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Jan</source>
        <translation>ene</translation>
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
        <translation>abr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jun</source>
        <translation>jun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jul</source>
        <translation>jul</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aug</source>
        <translation>ago</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sep</source>
        <translation>sep</translation>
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
        <translation>dic</translation>
    </message>
</context>
<context>
    <name>DbFailure</name>
    <message>
        <location filename="../src/sql/DbFailure.cpp" line="+36"/>
        <source>Another program is using the database file. Close it, then press OK again.</source>
        <translation>Otro programa está usando el archivo de base de datos. Ciérrelo y después pulse Aceptar de nuevo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Another program is using the database file. Close it, then try again.</source>
        <translation>Otro programa está usando el archivo de base de datos. Ciérrelo y después vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Another program is using the database file. Close it, then open the window again.</source>
        <translation>Otro programa está usando el archivo de base de datos. Ciérrelo y después vuelva a abrir la ventana.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database file or its folder is read-only. Allow writing to both, then press OK again.</source>
        <translation>El archivo de base de datos o su carpeta es de solo lectura. Permita escribir en ambos y después pulse Aceptar de nuevo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database file or its folder is read-only. Allow writing to both, then try again.</source>
        <translation>El archivo de base de datos o su carpeta es de solo lectura. Permita escribir en ambos y después vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database file or its folder is read-only. Allow writing to both, then open the window again.</source>
        <translation>El archivo de base de datos o su carpeta es de solo lectura. Permita escribir en ambos y después vuelva a abrir la ventana.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The database file was deleted or replaced while the program was running, so nothing more can be stored in it. Note what you typed, then close the program and start it again.</source>
        <translation>El archivo de base de datos se eliminó o se sustituyó mientras el programa se ejecutaba, así que ya no se puede guardar nada en él. Anote lo que escribió y después cierre el programa y vuelva a iniciarlo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The disk that holds the database file is full. Free some space on it, then press OK again.</source>
        <translation>El disco que contiene el archivo de base de datos está lleno. Libere espacio en él y después pulse Aceptar de nuevo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The disk that holds the database file is full. Free some space on it, then try again.</source>
        <translation>El disco que contiene el archivo de base de datos está lleno. Libere espacio en él y después vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The disk that holds the database file is full. Free some space on it, then open the window again.</source>
        <translation>El disco que contiene el archivo de base de datos está lleno. Libere espacio en él y después vuelva a abrir la ventana.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The database file cannot be opened. Check that it and its folder are still there and can be written to, then press OK again.</source>
        <translation>No se puede abrir el archivo de base de datos. Compruebe que el archivo y su carpeta siguen existiendo y admiten escritura y después pulse Aceptar de nuevo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database file cannot be opened. Check that it and its folder are still there and can be written to, then try again.</source>
        <translation>No se puede abrir el archivo de base de datos. Compruebe que el archivo y su carpeta siguen existiendo y admiten escritura y después vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database file cannot be opened. Check that it and its folder are still there and can be written to, then open the window again.</source>
        <translation>No se puede abrir el archivo de base de datos. Compruebe que el archivo y su carpeta siguen existiendo y admiten escritura y después vuelva a abrir la ventana.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The database file is damaged. Close the program, keep a copy of the file, and restore a backup.</source>
        <translation>El archivo de base de datos está dañado. Cierre el programa, conserve una copia del archivo y restaure una copia de seguridad.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You may read this inventory but not change it.</source>
        <translation>Puede leer este inventario, pero no modificarlo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This server only reads: it is a standby. Connect to the primary server (name it first under &quot;Shared inventory…&quot;), then press OK again.</source>
        <translation>Este servidor solo lee: es un servidor en espera. Conéctese al servidor principal (indíquelo antes en «Inventario compartido…») y después pulse Aceptar de nuevo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This server only reads: it is a standby. Connect to the primary server (name it first under &quot;Shared inventory…&quot;), then try again.</source>
        <translation>Este servidor solo lee: es un servidor en espera. Conéctese al servidor principal (indíquelo antes en «Inventario compartido…») y después vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This server only reads: it is a standby. Connect to the primary server (name it first under &quot;Shared inventory…&quot;), then open the window again.</source>
        <translation>Este servidor solo lee: es un servidor en espera. Conéctese al servidor principal (indíquelo antes en «Inventario compartido…») y después vuelva a abrir la ventana.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The connection to the database server was lost while the change was being stored, and whether it was stored is not known yet. Check that the server is running and can be reached, then press OK again. Nothing is written twice: the change is looked for first.</source>
        <translation>Se perdió la conexión con el servidor de base de datos mientras se guardaba el cambio y aún no se sabe si se guardó. Compruebe que el servidor está en marcha y es accesible y después pulse Aceptar de nuevo. Nada se escribe dos veces: primero se busca el cambio.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The connection to the database server was lost while the change was being stored, and whether it was stored is not known yet. Check that the server is running and can be reached, then try again. Nothing is written twice: the change is looked for first.</source>
        <translation>Se perdió la conexión con el servidor de base de datos mientras se guardaba el cambio y aún no se sabe si se guardó. Compruebe que el servidor está en marcha y es accesible y después vuelva a intentarlo. Nada se escribe dos veces: primero se busca el cambio.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The connection to the database server was lost while the change was being stored, and whether it was stored is not known yet. Check that the server is running and can be reached, then open the window again. Nothing is written twice: the change is looked for first.</source>
        <translation>Se perdió la conexión con el servidor de base de datos mientras se guardaba el cambio y aún no se sabe si se guardó. Compruebe que el servidor está en marcha y es accesible y después vuelva a abrir la ventana. Nada se escribe dos veces: primero se busca el cambio.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The change sent before the connection was lost reached the server and is stored, so it was not written again. Close the window and open it again to see it.</source>
        <translation>El cambio enviado antes de perderse la conexión llegó al servidor y está guardado, así que no se ha vuelto a escribir. Cierre la ventana y vuelva a abrirla para verlo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server did not answer in time or the wait for it was cancelled; what failed was not stored. Check that the server is running and can be reached, then press OK again.</source>
        <translation>El servidor no respondió a tiempo o se canceló la espera; lo que falló no se ha guardado. Compruebe que el servidor está en marcha y es accesible y después pulse Aceptar de nuevo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server did not answer in time or the wait for it was cancelled; what failed was not stored. Check that the server is running and can be reached, then try again.</source>
        <translation>El servidor no respondió a tiempo o se canceló la espera; lo que falló no se ha guardado. Compruebe que el servidor está en marcha y es accesible y después vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server did not answer in time or the wait for it was cancelled; what failed was not stored. Check that the server is running and can be reached, then open the window again.</source>
        <translation>El servidor no respondió a tiempo o se canceló la espera; lo que falló no se ha guardado. Compruebe que el servidor está en marcha y es accesible y después vuelva a abrir la ventana.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The connection to the database server was lost; what failed was not stored. Check that the server is running and can be reached, then press OK again.</source>
        <translation>Se perdió la conexión con el servidor de base de datos; lo que falló no se ha guardado. Compruebe que el servidor está en marcha y es accesible y después pulse Aceptar de nuevo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The connection to the database server was lost; what failed was not stored. Check that the server is running and can be reached, then try again.</source>
        <translation>Se perdió la conexión con el servidor de base de datos; lo que falló no se ha guardado. Compruebe que el servidor está en marcha y es accesible y después vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The connection to the database server was lost; what failed was not stored. Check that the server is running and can be reached, then open the window again.</source>
        <translation>Se perdió la conexión con el servidor de base de datos; lo que falló no se ha guardado. Compruebe que el servidor está en marcha y es accesible y después vuelva a abrir la ventana.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The database reported the error below. Correct its cause, then press OK again.</source>
        <translation>La base de datos informó del error que figura abajo. Corrija la causa y después pulse Aceptar de nuevo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The database reported the error below. Correct its cause, then try again.</source>
        <translation>La base de datos informó del error que figura abajo. Corrija la causa y después vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The database reported the error below. Correct its cause, then open the window again.</source>
        <translation>La base de datos informó del error que figura abajo. Corrija la causa y después vuelva a abrir la ventana.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another user is changing the same data. Wait a moment, then press OK again.</source>
        <translation>Otro usuario está cambiando los mismos datos. Espere un momento y después pulse Aceptar de nuevo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Another user is changing the same data. Wait a moment, then try again.</source>
        <translation>Otro usuario está cambiando los mismos datos. Espere un momento y después vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Another user is changing the same data. Wait a moment, then open the window again.</source>
        <translation>Otro usuario está cambiando los mismos datos. Espere un momento y después vuelva a abrir la ventana.</translation>
    </message>
</context>
<context>
    <name>EditDate</name>
    <message>
        <location filename="../src/widgets/EditDate.cpp" line="+86"/>
        <source>Choose a date</source>
        <translation>Elegir una fecha</translation>
    </message>
</context>
<context>
    <name>EditInt</name>
    <message>
        <location line="+212"/>
        <source>Invalid number !</source>
        <translation>¡Número no válido!</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <location filename="../src/exchange/ExchangeCommands.cpp" line="+32"/>
        <location line="+35"/>
        <location line="+50"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="-60"/>
        <location line="+38"/>
        <source>Import games</source>
        <translation>Importar juegos</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Include clones</source>
        <translation>Incluir clones</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The database&apos;s games cannot be read: %1
Nothing can be imported now. Close the other programs that use the database and try again.</source>
        <translation>No se pueden leer los juegos de la base de datos: %1
Ahora no se puede importar nada. Cierre los demás programas que usan la base de datos y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Game lists (*.xml *.csv);;XML machine lists (*.xml);;CSV files (*.csv);;All files (*)</source>
        <translation>Listas de juegos (*.xml *.csv);;Listas de máquinas XML (*.xml);;Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Reading %1…</source>
        <translation>Leyendo %1…</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Reading %1: %2 MB so far…</source>
        <translation>Leyendo %1: %2 MB por ahora…</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The game list cannot be imported: %1
Nothing was written. Correct the file or choose another one.</source>
        <translation>No se puede importar la lista de juegos: %1
No se ha escrito nada. Corrija el archivo o elija otro.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Importing games…</source>
        <translation>Importando juegos…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The games could not be written, so nothing was imported.
%1
%2</source>
        <translation>No se pudieron escribir los juegos, así que no se ha importado nada.
%1
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 manufacturers and %2 games were imported.</source>
        <translation>Se han importado %1 fabricantes y %2 juegos.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML files (*.html *.htm)</source>
        <translation>Archivos HTML (*.html *.htm)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The export failed: %1
The file was not changed. Choose a folder you can write to, or free disk space, and try again.</source>
        <translation>La exportación falló: %1
El archivo no se ha modificado. Elija una carpeta en la que pueda escribir o libere espacio en disco y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export inventory</source>
        <translation>Exportar inventario</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Exporting the inventory…</source>
        <translation>Exportando el inventario…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The boards could not be read: %1
Nothing was written. Close the other programs that use the database and try again.</source>
        <translation>No se pudieron leer las placas: %1
No se ha escrito nada. Cierre los demás programas que usan la base de datos y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>TESK inventory</source>
        <translation>Inventario de TESK</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Export list</source>
        <translation>Exportar lista</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pcbs list</source>
        <translation>Lista de PCB</translation>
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
        <translation>El archivo de base de datos está dañado: parte de su contenido no se puede leer correctamente y los cambios que se hagan ahora pueden perderse.

Haga ahora una copia del archivo, antes de continuar, y consérvela:
%1

Después restaure la copia de seguridad más reciente del archivo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>

What the check found:
%1</source>
        <translation>

Lo que encontró la comprobación:
%1</translation>
    </message>
</context>
<context>
    <name>FindBoardDlg</name>
    <message>
        <location filename="../src/inventory/FindBoardDlg.cpp" line="-97"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find board</source>
        <translation>Buscar placa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tag</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Can&apos;t read records.</source>
        <translation>No se pueden leer los registros.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No board has the tag %1.</source>
        <translation>Ninguna placa tiene la referencia %1.</translation>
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
        <translation>Lista de juegos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Can&apos;t read the manufacturers.</source>
        <translation>No se pueden leer los fabricantes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Manufacturer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game name</source>
        <translation>Nombre del juego</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>record</source>
        <translation>registro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This manufacturer no longer exists.</source>
        <translation>Este fabricante ya no existe.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Entry can&apos;t be added as it already exists in the database.</source>
        <translation>No se puede añadir la entrada porque ya existe en la base de datos.</translation>
    </message>
</context>
<context>
    <name>GameImport</name>
    <message>
        <location filename="../src/exchange/GameImport.cpp" line="+113"/>
        <source>%1 manufacturers and %2 games are new; %3 games already exist and are kept; %4 sets skipped</source>
        <translation>%1 fabricantes y %2 juegos son nuevos; %3 juegos ya existen y se conservan; %4 sets omitidos</translation>
    </message>
    <message>
        <location filename="../src/exchange/GameListReading.cpp" line="+85"/>
        <source>%1 at line %2, column %3.</source>
        <translation>%1 en la línea %2, columna %3.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>At line %1: a tag, comment or text is longer than %2 bytes, the most one may have.</source>
        <translation>En la línea %1: una etiqueta, comentario o texto supera los %2 bytes, el máximo permitido.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>At line %1: the file declares entities, which a machine list does not have.</source>
        <translation>En la línea %1: el archivo declara entidades, que una lista de máquinas no tiene.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>At line %1: the file has more than %2 sets, the most a machine list may have.</source>
        <translation>En la línea %1: el archivo tiene más de %2 sets, el máximo para una lista de máquinas.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>At line %1: a name is longer than %2 bytes, the most one may have.</source>
        <translation>En la línea %1: un nombre supera los %2 bytes, el máximo permitido.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>A quoted field is not closed in the row starting at line %1.</source>
        <translation>Un campo entre comillas no está cerrado en la fila que empieza en la línea %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file is not UTF-8 text. Save it from the spreadsheet as CSV in UTF-8.</source>
        <translation>El archivo no es texto UTF-8. Guárdelo desde la hoja de cálculo como CSV en UTF-8.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>At line %1: a field is longer than %2 bytes, the most one may have.</source>
        <translation>En la línea %1: un campo supera los %2 bytes, el máximo permitido.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>At line %1: the file has more than %2 rows, the most a game list may have.</source>
        <translation>En la línea %1: el archivo tiene más de %2 filas, el máximo para una lista de juegos.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The file %1 cannot be read: %2.</source>
        <translation>No se puede leer el archivo %1: %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The file is larger than %1 bytes, the most a game list may have.</source>
        <translation>El archivo supera los %1 bytes, el máximo para una lista de juegos.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reading %1 failed: %2.</source>
        <translation>Falló la lectura de %1: %2.</translation>
    </message>
</context>
<context>
    <name>GamesLayout</name>
    <message>
        <location filename="../src/reference/GamesLayout.ui" line="+11"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>InventoryExport</name>
    <message>
        <location filename="../src/exchange/InventoryExport.cpp" line="+121"/>
        <source>Manufacturer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faults</source>
        <translation>Averías</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Origin</source>
        <translation>Origen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tag</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last test</source>
        <translation>Última prueba</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Entries</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last entry</source>
        <translation>Última entrada</translation>
    </message>
    <message>
        <location line="+280"/>
        <source>The file %1 cannot be written: %2.</source>
        <translation>No se puede escribir el archivo %1: %2.</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Writing %1 failed: %2.</source>
        <translation>Falló la escritura de %1: %2.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The file %1 could not be completed: %2.</source>
        <translation>No se pudo completar el archivo %1: %2.</translation>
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
        <translation>Carta 3×10 (2,625×1 pulg.)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Letter 2×5, 4×2 in</source>
        <translation>Carta 2×5 (4×2 pulg.)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Roll 62×29 mm</source>
        <translation>Rollo 62×29 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll 89×36 mm</source>
        <translation>Rollo 89×36 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+20"/>
        <source>Can&apos;t read the boards: %1</source>
        <translation>No se pueden leer las placas: %1</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <location line="+253"/>
        <source>No code could be made of the tag %1: %2</source>
        <translation>No se pudo generar un código a partir de la referencia %1: %2</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cannot write %1.</source>
        <translation>No se puede escribir %1.</translation>
    </message>
</context>
<context>
    <name>LabelsDlg</name>
    <message>
        <location filename="../src/exchange/LabelsDlg.cpp" line="+30"/>
        <source>Stripe in the state&apos;s colour</source>
        <translation>Franja del color del estado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Give them tags…</source>
        <translation>Asignar referencias…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save as PDF…</source>
        <translation>Guardar como PDF…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>QR Code</source>
        <translation>Código QR</translation>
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
        <translation>Líneas junto al código</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Manufacturer - game</source>
        <translation>Fabricante - juego</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tag</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sheet</source>
        <translation>Hoja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page width (mm)</source>
        <translation>Ancho de página (mm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Page height (mm)</source>
        <translation>Alto de página (mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label width (mm)</source>
        <translation>Ancho de etiqueta (mm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Label height (mm)</source>
        <translation>Alto de etiqueta (mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left margin (mm)</source>
        <translation>Margen izquierdo (mm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Top margin (mm)</source>
        <translation>Margen superior (mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gap across (mm)</source>
        <translation>Separación horizontal (mm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gap down (mm)</source>
        <translation>Separación vertical (mm)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>First free position</source>
        <translation>Primera posición libre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copies per board</source>
        <translation>Copias por placa</translation>
    </message>
    <message>
        <location line="+80"/>
        <location line="+5"/>
        <source>board %1</source>
        <translation>placa %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>The tag %1 is on %n boards (%2): a scan could not tell them apart.</source>
        <translation>
            <numerusform>La referencia %1 está en %n placa (%2): un escaneo no podría distinguirlas.</numerusform>
            <numerusform>La referencia %1 está en %n placas (%2): un escaneo no podría distinguirlas.</numerusform>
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
        <translation>Con estos márgenes no cabe en la página ninguna etiqueta de este tamaño.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The tag %1 does not fit a Code 128 on this label: choose QR Code or Data Matrix.</source>
        <translation>La referencia %1 no cabe como Code 128 en esta etiqueta: elija Código QR o Data Matrix.</translation>
    </message>
    <message numerus="yes">
        <location line="+24"/>
        <source>%1 of the %n boards have no tag and so no code.</source>
        <translation>
            <numerusform>%1 de %n placa no tiene referencia y, por tanto, tampoco código.</numerusform>
            <numerusform>%1 de las %n placas no tienen referencia y, por tanto, tampoco código.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The labels could not be printed: %1</source>
        <translation>No se pudieron imprimir las etiquetas: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The labels could not be printed.
Check the printer and try again.</source>
        <translation>No se pudieron imprimir las etiquetas.
Compruebe la impresora y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The labels were not saved.
%1
Choose another file name or folder.</source>
        <translation>No se han guardado las etiquetas.
%1
Elija otro nombre de archivo u otra carpeta.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Give them tags</source>
        <translation>Asignar referencias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern of the new tags ({n} is the number, {n:5} the number with five digits):</source>
        <translation>Patrón de las nuevas referencias ({n} es el número, {n:5} el número con cinco cifras):</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Can&apos;t update record.</source>
        <translation>No se puede actualizar el registro.</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n boards were changed or removed meanwhile and got no tag (IDs %1).</source>
        <translation>
            <numerusform>%n placa se cambió o eliminó entretanto y no recibió referencia (ID %1).</numerusform>
            <numerusform>%n placas se cambiaron o eliminaron entretanto y no recibieron referencia (ID %1).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LanguageDlg</name>
    <message>
        <location filename="../src/app/Language.cpp" line="+34"/>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <location filename="../src/app/LanguageDlg.cpp" line="+11"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The language cannot be saved: %1</source>
        <translation>No se puede guardar el idioma: %1</translation>
    </message>
</context>
<context>
    <name>LanguageLayout</name>
    <message>
        <location filename="../src/app/LanguageLayout.ui" line="+11"/>
        <source>The new language is used from the next start of TESK on.</source>
        <translation>El nuevo idioma se usará a partir del próximo inicio de TESK.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>LocationDlg</name>
    <message>
        <location filename="../src/reference/LocationDlg.cpp" line="+10"/>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
</context>
<context>
    <name>LocationLayout</name>
    <message>
        <location filename="../src/reference/LocationLayout.ui" line="+8"/>
        <source>Location</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>LocationsDlg</name>
    <message>
        <location filename="../src/reference/LocationsDlg.cpp" line="+13"/>
        <source>Locations list</source>
        <translation>Lista de ubicaciones</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Label</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Edit location</source>
        <translation>Editar ubicación</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete location ?</source>
        <translation>¿Eliminar la ubicación?</translation>
    </message>
</context>
<context>
    <name>LocationsLayout</name>
    <message>
        <location filename="../src/reference/LocationsLayout.ui" line="+11"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>MakerDlg</name>
    <message>
        <location filename="../src/reference/MakerDlg.cpp" line="+13"/>
        <source>Manufacturers list</source>
        <translation>Lista de fabricantes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>NAME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>record</source>
        <translation>registro</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Entry can&apos;t be added as it already exists in the database.</source>
        <translation>No se puede añadir la entrada porque ya existe en la base de datos.</translation>
    </message>
</context>
<context>
    <name>MakersLayout</name>
    <message>
        <location filename="../src/reference/MakersLayout.ui" line="+11"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <location filename="../src/sql/Module.cpp" line="+17"/>
        <source>%1 is missing.</source>
        <translation>Falta %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 has no entry %2.</source>
        <translation>%1 no tiene el punto de entrada %2.</translation>
    </message>
</context>
<context>
    <name>OriginDlg</name>
    <message>
        <location filename="../src/reference/OriginDlg.cpp" line="+10"/>
        <source>Origin</source>
        <translation>Origen</translation>
    </message>
</context>
<context>
    <name>OriginLayout</name>
    <message>
        <location filename="../src/reference/OriginLayout.ui" line="+8"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Origin</source>
        <translation>Origen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Comment</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>OriginsDlg</name>
    <message>
        <location filename="../src/reference/OriginsDlg.cpp" line="+13"/>
        <source>Origins list</source>
        <translation>Lista de orígenes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Origin</source>
        <translation>Origen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comment</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>New origin</source>
        <translation>Nuevo origen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Edit origin</source>
        <translation>Editar origen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Delete origin ?</source>
        <translation>¿Eliminar el origen?</translation>
    </message>
</context>
<context>
    <name>OriginsLayout</name>
    <message>
        <location filename="../src/reference/OriginsLayout.ui" line="+11"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>PartFile</name>
    <message>
        <location filename="../src/exchange/PartFile.cpp" line="+48"/>
        <source>Cannot write in the folder %1: %2</source>
        <translation>No se puede escribir en la carpeta %1: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot write %1.</source>
        <translation>No se puede escribir %1.</translation>
    </message>
</context>
<context>
    <name>PcbDlg</name>
    <message>
        <location filename="../src/inventory/PcbDlg.cpp" line="+31"/>
        <source>Can&apos;t read the analyses and actions.</source>
        <translation>No se pueden leer los análisis y las acciones.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Pcb</source>
        <translation>PCB</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t read the games.</source>
        <translation>No se pueden leer los juegos.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Can&apos;t read the types.</source>
        <translation>No se pueden leer los tipos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can&apos;t read the states.</source>
        <translation>No se pueden leer los estados.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>Not selected</source>
        <translation>Sin seleccionar</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Can&apos;t read the locations.</source>
        <translation>No se pueden leer las ubicaciones.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Can&apos;t read the origins.</source>
        <translation>No se pueden leer los orígenes.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>This game no longer exists.</source>
        <translation>Este juego ya no existe.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This type no longer exists.</source>
        <translation>Este tipo ya no existe.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This state no longer exists.</source>
        <translation>Este estado ya no existe.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This location no longer exists.</source>
        <translation>Esta ubicación ya no existe.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This origin no longer exists.</source>
        <translation>Este origen ya no existe.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Can&apos;t insert record.</source>
        <translation>No se puede insertar el registro.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Can&apos;t read the board.</source>
        <translation>No se puede leer la placa.</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+33"/>
        <location filename="../src/inventory/PcbTreeCommands.cpp" line="+40"/>
        <source>This board no longer exists.</source>
        <translation>Esta placa ya no existe.</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>This board was changed by another program since you opened it.</source>
        <translation>Otro programa ha cambiado esta placa desde que la abrió.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Can&apos;t update record.</source>
        <translation>No se puede actualizar el registro.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>New PCB</source>
        <translation>Nueva PCB</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+26"/>
        <source>Edit PCB</source>
        <translation>Editar PCB</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Can&apos;t read the fault kinds.</source>
        <translation>No se pueden leer los tipos de avería.</translation>
    </message>
    <message>
        <location line="-213"/>
        <location line="+295"/>
        <source>Analysis &amp; Actions</source>
        <translation>Análisis y acciones</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Add analysis</source>
        <translation>Añadir análisis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Link an action</source>
        <translation>Vincular una acción</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Attachments…</source>
        <translation>Adjuntos…</translation>
    </message>
    <message>
        <location filename="../src/inventory/PcbTreeCommands.cpp" line="+14"/>
        <source>This entry no longer exists.</source>
        <translation>Esta entrada ya no existe.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>This entry was changed by another program since you opened it.</source>
        <translation>Otro programa ha cambiado esta entrada desde que la abrió.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Delete entry ?</source>
        <translation>¿Eliminar la entrada?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>This entry can&apos;t be removed: an action is now linked under it.</source>
        <translation>No se puede eliminar esta entrada: ahora tiene una acción vinculada debajo.</translation>
    </message>
</context>
<context>
    <name>PcbFaultDlg</name>
    <message>
        <location filename="../src/reference/PcbFaultDlg.cpp" line="+10"/>
        <source>PCB Fault</source>
        <translation>Avería de PCB</translation>
    </message>
</context>
<context>
    <name>PcbFaultsLayout</name>
    <message>
        <location filename="../src/reference/PcbFaultsLayout.ui" line="+11"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>PcbLayout</name>
    <message>
        <location filename="../src/inventory/PcbLayout.ui" line="+8"/>
        <source>Tested last</source>
        <translation>Probada el</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Origin</source>
        <translation>Origen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tag</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fault(s)</source>
        <translation>Avería(s)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PcbStateDlg</name>
    <message>
        <location filename="../src/reference/PcbStateDlg.cpp" line="+40"/>
        <source>PCB State</source>
        <translation>Estado de PCB</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Label</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>row</source>
        <translation>fila</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Can&apos;t read records.</source>
        <translation>No se pueden leer los registros.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Can&apos;t update record.</source>
        <translation>No se puede actualizar el registro.</translation>
    </message>
</context>
<context>
    <name>PcbStatesLayout</name>
    <message>
        <location filename="../src/reference/PcbStatesLayout.ui" line="+8"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>PcbTypeDlg</name>
    <message>
        <location filename="../src/reference/PcbTypeDlg.cpp" line="+10"/>
        <source>PCB Type</source>
        <translation>Tipo de PCB</translation>
    </message>
</context>
<context>
    <name>PcbTypesLayout</name>
    <message>
        <location filename="../src/reference/PcbTypesLayout.ui" line="+11"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>PcbsDlg</name>
    <message>
        <location filename="../src/inventory/PcbsDlg.cpp" line="+31"/>
        <source>Pcbs list</source>
        <translation>Lista de PCB</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tag</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Can&apos;t read records.</source>
        <translation>No se pueden leer los registros.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Do you want to create an initial analysis ?</source>
        <translation>¿Desea crear un análisis inicial?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Delete PCB ?</source>
        <translation>¿Eliminar la PCB?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Can&apos;t delete record.</source>
        <translation>No se puede eliminar el registro.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Report…</source>
        <translation>Informe…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Labels…</source>
        <translation>Etiquetas…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Labels for the list…</source>
        <translation>Etiquetas de la lista…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export list…</source>
        <translation>Exportar lista…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Attachments…</source>
        <translation>Adjuntos…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Find board…</source>
        <translation>Buscar placa…</translation>
    </message>
</context>
<context>
    <name>PcbsLayout</name>
    <message>
        <location filename="../src/inventory/PcbsLayout.ui" line="+8"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fault(s)</source>
        <translation>Avería(s)</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <location filename="../src/widgets/Prompts.cpp" line="+22"/>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>RefGrid</name>
    <message>
        <location filename="../src/reference/RefChecks.cpp" line="+102"/>
        <location filename="../src/reference/RefGrid.cpp" line="+20"/>
        <source>Entry can&apos;t be deleted, at least one record is using it.</source>
        <translation>No se puede eliminar la entrada: al menos un registro la usa.</translation>
    </message>
    <message>
        <location filename="../src/reference/RefGrid.cpp" line="+17"/>
        <source>Label</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>RefWrites</name>
    <message>
        <location filename="../src/reference/RefWrites.cpp" line="+29"/>
        <source>The database did not accept the change.</source>
        <translation>La base de datos no aceptó el cambio.</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Can&apos;t read the record.</source>
        <translation>No se puede leer el registro.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>This record no longer exists.</source>
        <translation>Este registro ya no existe.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This record was changed by another program since you opened it.</source>
        <translation>Otro programa ha cambiado este registro desde que lo abrió.</translation>
    </message>
</context>
<context>
    <name>ReloadBar</name>
    <message>
        <location filename="../src/inventory/ReloadBar.cpp" line="+15"/>
        <source>Another user has changed the boards.</source>
        <translation>Otro usuario ha cambiado las placas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../src/exchange/Report.cpp" line="+140"/>
        <source>analysis</source>
        <translation>análisis</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>action, open</source>
        <translation>acción, abierta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>action, finished</source>
        <translation>acción, terminada</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+4"/>
        <source>Can&apos;t read the board: %1</source>
        <translation>No se puede leer la placa: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The board is no longer in the database.</source>
        <translation>La placa ya no está en la base de datos.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Can&apos;t read the fault kinds: %1</source>
        <translation>No se pueden leer los tipos de avería: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+7"/>
        <source>Can&apos;t read the board&apos;s analyses and actions: %1</source>
        <translation>No se pueden leer los análisis y las acciones de la placa: %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manufacturer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faults</source>
        <translation>Averías</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Origin</source>
        <translation>Origen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tag</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last test</source>
        <translation>Última prueba</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Analysis &amp; Actions</source>
        <translation>Análisis y acciones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No entries.</source>
        <translation>Sin entradas.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The attachments could not be read: %1</source>
        <translation>No se pudieron leer los adjuntos: %1</translation>
    </message>
</context>
<context>
    <name>ReportDlg</name>
    <message>
        <location filename="../src/exchange/ReportDlg.cpp" line="+17"/>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save as PDF…</source>
        <translation>Guardar como PDF…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The page could not be printed: %1</source>
        <translation>No se pudo imprimir la página: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The page could not be printed.
Check the printer and try again.</source>
        <translation>No se pudo imprimir la página.
Compruebe la impresora y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cannot write the PDF file: %1</source>
        <translation>No se puede escribir el archivo PDF: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot write the PDF file.</source>
        <translation>No se puede escribir el archivo PDF.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The report was not saved.
%1
Choose another file name or folder.</source>
        <translation>No se ha guardado el informe.
%1
Elija otro nombre de archivo u otra carpeta.</translation>
    </message>
</context>
<context>
    <name>Restore</name>
    <message>
        <location filename="../src/exchange/Restore.cpp" line="+84"/>
        <source>Cannot write in the folder %1: %2</source>
        <translation>No se puede escribir en la carpeta %1: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The file %1 cannot be made.</source>
        <translation>No se puede crear el archivo %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file %1 cannot be written.</source>
        <translation>No se puede escribir el archivo %1.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Nothing was restored: the copy of the attachments is damaged (%1).</source>
        <translation>No se ha restaurado nada: la copia de los adjuntos está dañada (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing was restored: the copy is damaged (%1).</source>
        <translation>No se ha restaurado nada: la copia está dañada (%1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing was restored: in the copy %1, %2 is not a table of stored values.</source>
        <translation>No se ha restaurado nada: en la copia %1, %2 no es una tabla de valores almacenados.</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%n trigger(s)</source>
        <translation>
            <numerusform>%n disparador</numerusform>
            <numerusform>%n disparadores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n view(s)</source>
        <translation>
            <numerusform>%n vista</numerusform>
            <numerusform>%n vistas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n table(s)</source>
        <translation>
            <numerusform>%n tabla</numerusform>
            <numerusform>%n tablas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n index(es)</source>
        <translation>
            <numerusform>%n índice</numerusform>
            <numerusform>%n índices</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n columna</numerusform>
            <numerusform>%n columnas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Left out of the copy, as the program does not use them: %1.</source>
        <translation>Se han dejado fuera de la copia porque el programa no los usa: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Left out of the copy of the attachments, as the program does not use them: %1.</source>
        <translation>Se han dejado fuera de la copia de los adjuntos porque el programa no los usa: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Left out of the database file, as the program does not use them: %1.</source>
        <translation>Se han dejado fuera del archivo de base de datos porque el programa no los usa: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Left out of the attachments file, as the program does not use them: %1.</source>
        <translation>Se han dejado fuera del archivo de adjuntos porque el programa no los usa: %1.</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>No database is open.</source>
        <translation>No hay ninguna base de datos abierta.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is the open database file itself.
Choose a backup copy.</source>
        <translation>%1 es el propio archivo de base de datos abierto.
Elija una copia de seguridad.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is the open attachments file itself.
Choose a backup copy.</source>
        <translation>%1 es el propio archivo de adjuntos abierto.
Elija una copia de seguridad.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The attachments file %1 is in use by another program; nothing was restored.
Close that program and try again.</source>
        <translation>Otro programa está usando el archivo de adjuntos %1; no se ha restaurado nada.
Cierre ese programa y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+79"/>
        <source>Cannot write %1: %2
Nothing was restored.</source>
        <translation>No se puede escribir %1: %2
No se ha restaurado nada.</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>The copy cannot be read into a new database (%1); nothing was restored.</source>
        <translation>No se puede leer la copia en una base de datos nueva (%1); no se ha restaurado nada.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The copy of the attachments cannot be read into a new file (%1); nothing was restored.</source>
        <translation>No se puede leer la copia de los adjuntos en un archivo nuevo (%1); no se ha restaurado nada.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The open database could not be copied first, so nothing was restored.
%1</source>
        <translation>No se pudo copiar primero la base de datos abierta, así que no se ha restaurado nada.
%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 exists already; nothing was restored.</source>
        <translation>%1 ya existe; no se ha restaurado nada.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The open attachments file could not be copied first, so nothing was restored.
%1</source>
        <translation>No se pudo copiar primero el archivo de adjuntos abierto, así que no se ha restaurado nada.
%1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The database file is locked by another program; nothing was restored.
Close that program and try again.</source>
        <translation>Otro programa tiene bloqueado el archivo de base de datos; no se ha restaurado nada.
Cierre ese programa y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The restore failed (%1); the open database is as it was.</source>
        <translation>La restauración falló (%1); la base de datos abierta sigue como estaba.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The restored database did not pass the integrity check (%1), and the database as it was could not be put back: restore %2 with &quot;Restore from backup…&quot;.</source>
        <translation>La base de datos restaurada no superó la comprobación de integridad (%1) y no se pudo reponer la base de datos tal como estaba: restaure %2 con «Restaurar copia de seguridad…».</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nothing was restored: the restored database did not pass the integrity check (%1), so the database as it was was put back.</source>
        <translation>No se ha restaurado nada: la base de datos restaurada no superó la comprobación de integridad (%1), así que se ha repuesto la base de datos tal como estaba.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The attachments of the copy could not take their place (%1): the next start puts them in place.</source>
        <translation>Los adjuntos de la copia no pudieron ocupar su lugar (%1): el próximo inicio los colocará.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The attachments file %1 could not be set aside (%2): its attachments belong to the database as it was and may show on the wrong boards. The next start sets it aside; do not open any attachments before.</source>
        <translation>No se pudo apartar el archivo de adjuntos %1 (%2): sus adjuntos pertenecen a la base de datos anterior y pueden aparecer en placas equivocadas. El próximo inicio lo apartará; no abra ningún adjunto antes.</translation>
    </message>
    <message>
        <location filename="../src/exchange/RestoreRecord.cpp" line="+120"/>
        <source>The restore from %1 was cut short before it changed anything: the database and its attachments are as they were.</source>
        <translation>La restauración desde %1 se interrumpió antes de cambiar nada: la base de datos y sus adjuntos siguen como estaban.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The restore from %1 was cut short and could not be finished: the database and its attachments may not belong together. Restore %1 again with &quot;Restore from backup…&quot;.</source>
        <translation>La restauración desde %1 se interrumpió y no se pudo terminar: puede que la base de datos y sus adjuntos no se correspondan. Restaure %1 de nuevo con «Restaurar copia de seguridad…».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The restore from %1 was cut short and could not be finished: the database and its attachments may not belong together. Restore %2 (the database as it was before) with &quot;Restore from backup…&quot;.</source>
        <translation>La restauración desde %1 se interrumpió y no se pudo terminar: puede que la base de datos y sus adjuntos no se correspondan. Restaure %2 (la base de datos tal como estaba antes) con «Restaurar copia de seguridad…».</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>A restore was cut short and its record %1 cannot be read: the database and its attachments may not belong together. Restore the newest TESK-before-restore-… copy with &quot;Restore from backup…&quot;.</source>
        <translation>Una restauración se interrumpió y no se puede leer su registro %1: puede que la base de datos y sus adjuntos no se correspondan. Restaure la copia TESK-before-restore-… más reciente con «Restaurar copia de seguridad…».</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The restore from %1 was cut short after the restored database failed its check; the database as it was has been put back.</source>
        <translation>La restauración desde %1 se interrumpió después de que la base de datos restaurada no superara la comprobación; se ha repuesto la base de datos tal como estaba.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The restore from %1 was cut short; it has now been finished. The database as it was before is kept in %2.</source>
        <translation>La restauración desde %1 se interrumpió; ahora se ha terminado. La base de datos tal como estaba antes se conserva en %2.</translation>
    </message>
</context>
<context>
    <name>SearchNotesDlg</name>
    <message>
        <location filename="../src/search/SearchNotesDlg.cpp" line="+109"/>
        <source>Search notes</source>
        <translation>Buscar en notas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PCB</source>
        <translation>PCB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tag</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Can&apos;t read the games.</source>
        <translation>No se pueden leer los juegos.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Reading notes…</source>
        <translation>Leyendo las notas…</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+95"/>
        <source>Type the words to look for.</source>
        <translation>Escriba las palabras que busca.</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>Can&apos;t read the notes.</source>
        <translation>No se pueden leer las notas.</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>1 match</source>
        <translation>1 coincidencia</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n matches</source>
        <translation>
            <numerusform>%n coincidencia</numerusform>
            <numerusform>%n coincidencias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchNotesLayout</name>
    <message>
        <location filename="../src/search/SearchNotesLayout.ui" line="+8"/>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open actions only</source>
        <translation>Solo acciones abiertas</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ServerBackup</name>
    <message>
        <location filename="../src/exchange/ServerBackup.cpp" line="+64"/>
        <location line="+27"/>
        <source>The server&apos;s table %1 cannot be read: %2</source>
        <translation>No se puede leer la tabla %1 del servidor: %2</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+18"/>
        <source>The copy&apos;s table %1 cannot be written: %2</source>
        <translation>No se puede escribir la tabla %1 de la copia: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The server&apos;s tables cannot be read: %1</source>
        <translation>No se pueden leer las tablas del servidor: %1</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Cannot write the copy %1.</source>
        <translation>No se puede escribir la copia %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The copy&apos;s tables could not be made: %1</source>
        <translation>No se pudieron crear las tablas de la copia: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+4"/>
        <source>The copy could not be started: %1</source>
        <translation>No se pudo iniciar la copia: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The copy could not be written: %1
Check that the disk has room and that you may write there.</source>
        <translation>No se pudo escribir la copia: %1
Compruebe que el disco tiene espacio y que puede escribir en él.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cannot write %1: %2
Choose another file name or folder.</source>
        <translation>No se puede escribir %1: %2
Elija otro nombre de archivo u otra carpeta.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The copy %1 was made, but %2, the attachments of an older copy of that name, could not be removed; remove it yourself, or it will be restored with the copy.</source>
        <translation>Se ha hecho la copia %1, pero no se pudo eliminar %2, los adjuntos de una copia anterior con ese nombre; elimínelo usted mismo o se restaurará con la copia.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cannot write %1: %2
No copy was made; choose another file name or folder.</source>
        <translation>No se puede escribir %1: %2
No se ha hecho ninguna copia; elija otro nombre de archivo u otra carpeta.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+23"/>
        <source>No server database is open.</source>
        <translation>No hay ninguna base de datos del servidor abierta.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The server&apos;s attachments cannot be read: %1</source>
        <translation>No se pueden leer los adjuntos del servidor: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 has no copy of its attachments (%2); nothing was restored.</source>
        <translation>%1 no tiene copia de sus adjuntos (%2); no se ha restaurado nada.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot read %1.</source>
        <translation>No se puede leer %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The server&apos;s rows could not be copied first, so nothing was restored.
%1</source>
        <translation>No se pudieron copiar primero las filas del servidor, así que no se ha restaurado nada.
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
        <translation>No se ha copiado nada.
%1</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Nothing was copied: in %1, %2 is not a table of stored values.</source>
        <translation>No se ha copiado nada: en %1, %2 no es una tabla de valores almacenados.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was copied: %1 is damaged (%2).</source>
        <translation>No se ha copiado nada: %1 está dañado (%2).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copying the inventory to the server…</source>
        <translation>Copiando el inventario al servidor…</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+30"/>
        <location line="+49"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>The inventory was copied to the server (1 row).</source>
        <translation>El inventario se ha copiado al servidor (1 fila).</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>The inventory was copied to the server (%n rows).</source>
        <translation>
            <numerusform>El inventario se ha copiado al servidor (%n fila).</numerusform>
            <numerusform>El inventario se ha copiado al servidor (%n filas).</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Back up database</source>
        <translation>Copia de seguridad de la base de datos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copying the server&apos;s rows…</source>
        <translation>Copiando las filas del servidor…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The database could not be backed up.
%1</source>
        <translation>No se pudo hacer la copia de seguridad de la base de datos.
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database was copied to %1.</source>
        <translation>La base de datos se ha copiado en %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Its attachments were copied to %1.</source>
        <translation>Sus adjuntos se han copiado en %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 has no copy of the attachments beside it (%2).
Restore the database alone? The server&apos;s attachments are kept beside the copy of the server&apos;s rows, not with the restored ones.</source>
        <translation>%1 no tiene al lado una copia de los adjuntos (%2).
¿Restaurar solo la base de datos? Los adjuntos del servidor se conservan junto a la copia de las filas del servidor, no con las restauradas.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nothing was restored.
The server&apos;s attachments cannot be read: %1</source>
        <translation>No se ha restaurado nada.
No se pueden leer los adjuntos del servidor: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Replace every row of the server database with the content of %1?
A copy of the server&apos;s rows is made first.</source>
        <translation>¿Sustituir todas las filas de la base de datos del servidor por el contenido de %1?
Antes se hace una copia de las filas del servidor.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Restoring the server database…</source>
        <translation>Restaurando la base de datos del servidor…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Nothing was restored.
%1</source>
        <translation>No se ha restaurado nada.
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server database was restored from %1.
Its rows as they were before are kept in %2.</source>
        <translation>La base de datos del servidor se ha restaurado desde %1.
Sus filas tal como estaban antes se conservan en %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Its attachments as they were before are kept in %1.</source>
        <translation>Sus adjuntos tal como estaban antes se conservan en %1.</translation>
    </message>
</context>
<context>
    <name>ServerConfig</name>
    <message>
        <location filename="../src/app/ServerConfig.cpp" line="+33"/>
        <source>The connection string cannot be read: %1</source>
        <translation>No se puede leer la cadena de conexión: %1</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>The connection string must be one line.</source>
        <translation>La cadena de conexión debe ocupar una sola línea.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A password is not written into TESK.ini.</source>
        <translation>Las contraseñas no se escriben en TESK.ini.</translation>
    </message>
    <message>
        <location line="+189"/>
        <source>(a connection string that cannot be read)</source>
        <translation>(una cadena de conexión ilegible)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(not shown without the PostgreSQL client library)</source>
        <translation>(no se muestra sin la biblioteca cliente de PostgreSQL)</translation>
    </message>
</context>
<context>
    <name>ServerCopy</name>
    <message>
        <location filename="../src/exchange/ServerCopy.cpp" line="+72"/>
        <source>no value, where the key belongs</source>
        <translation>ningún valor, donde debe ir la clave</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>binary data (%1 bytes)</source>
        <translation>datos binarios (%1 bytes)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the number %1, where a whole number belongs</source>
        <translation>el número %1, donde debe ir un número entero</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the text &quot;%1&quot;, where a whole number belongs</source>
        <translation>el texto «%1», donde debe ir un número entero</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>text that is not valid UTF-8 or holds a NUL character</source>
        <translation>texto que no es UTF-8 válido o contiene un carácter NUL</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&quot;%1&quot;, which is not a date (year-month-day)</source>
        <translation>«%1», que no es una fecha (año-mes-día)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&quot;%1&quot;, which is not a date and time</source>
        <translation>«%1», que no es una fecha y hora</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>No database file and server database are open.</source>
        <translation>No hay abierto ningún archivo de base de datos ni base de datos del servidor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tables could not be made on the server: %1</source>
        <translation>No se pudieron crear las tablas en el servidor: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+134"/>
        <location line="+46"/>
        <source>The table %1 of the file cannot be read: %2</source>
        <translation>No se puede leer la tabla %1 del archivo: %2</translation>
    </message>
    <message>
        <location line="-169"/>
        <location line="+8"/>
        <source>The server refused to start the copy: %1</source>
        <translation>El servidor se negó a iniciar la copia: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The server did not store the rows: %1</source>
        <translation>El servidor no guardó las filas: %1</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>The server&apos;s table %1 cannot be read: %2</source>
        <translation>No se puede leer la tabla %1 del servidor: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server database already holds 1 board. An inventory is copied only into a database without boards.</source>
        <translation>La base de datos del servidor ya contiene 1 placa. Un inventario solo se copia en una base de datos sin placas.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>The server database already holds %n boards. An inventory is copied only into a database without boards.</source>
        <translation>
            <numerusform>La base de datos del servidor ya contiene %n placa. Un inventario solo se copia en una base de datos sin placas.</numerusform>
            <numerusform>La base de datos del servidor ya contiene %n placas. Un inventario solo se copia en una base de datos sin placas.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The server database already holds rows in %1. An inventory is copied only into an empty database.</source>
        <translation>La base de datos del servidor ya contiene filas en %1. Un inventario solo se copia en una base de datos vacía.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The server&apos;s rows of %1 could not be removed: %2</source>
        <translation>No se pudieron eliminar las filas de %1 del servidor: %2</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The row of %1 with ID %2 holds in %3 %4, which the server&apos;s column does not take.</source>
        <translation>La fila de %1 con ID %2 contiene en %3 un valor que la columna del servidor no admite: %4.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The server refused the rows of %1: %2</source>
        <translation>El servidor rechazó las filas de %1: %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The key of %1 could not be moved past the copied rows: %2</source>
        <translation>No se pudo avanzar la clave de %1 más allá de las filas copiadas: %2</translation>
    </message>
</context>
<context>
    <name>ServerWaitBox</name>
    <message>
        <location filename="../src/widgets/ServerWait.cpp" line="+45"/>
        <location line="+3"/>
        <source>Waiting for the server…</source>
        <translation>Esperando al servidor…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SharedInventoryDlg</name>
    <message>
        <location filename="../src/app/SharedInventoryDlg.cpp" line="+35"/>
        <source>Shared inventory</source>
        <translation>Inventario compartido</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The &quot;server&quot; line of %1 is not shown here.
%2
OK replaces it with the server of this form.</source>
        <translation>La línea «server» de %1 no se muestra aquí.
%2
Aceptar la sustituye por el servidor de este formulario.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Enter the database&apos;s name.</source>
        <translation>Escriba el nombre de la base de datos.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The port is a number from 1 to 65535.</source>
        <translation>El puerto es un número del 1 al 65535.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Connected to %1.</source>
        <translation>Conectado a %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Can&apos;t connect to %1:
%2</source>
        <translation>No se puede conectar a %1:
%2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The password could not be saved.
%1</source>
        <translation>No se pudo guardar la contraseña.
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+10"/>
        <source>TESK.ini could not be written.
%1</source>
        <translation>No se pudo escribir TESK.ini.
%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>TESK uses the new database from its next start on. Restart TESK now?</source>
        <translation>TESK usará la nueva base de datos a partir del próximo inicio. ¿Reiniciar TESK ahora?</translation>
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
        <translation>Puerto</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Password</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SSL mode</source>
        <translation>Modo SSL</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Read from a standby when there is one</source>
        <translation>Leer del servidor en espera si lo hay</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Test connection</source>
        <translation>Probar conexión</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use this computer&apos;s file</source>
        <translation>Usar el archivo local</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy this inventory to the server…</source>
        <translation>Copiar este inventario al servidor…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <location filename="../src/app/SingleInstance.cpp" line="+144"/>
        <source>TESK is already running on this file (by user %1, process %2).</source>
        <translation>TESK ya se está ejecutando con este archivo (usuario %1, proceso %2).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>TESK is already running on this file.</source>
        <translation>TESK ya se está ejecutando con este archivo.</translation>
    </message>
</context>
<context>
    <name>SqlArray</name>
    <message>
        <location filename="../src/inventory/PcbTreeCommands.cpp" line="+5"/>
        <location filename="../src/reference/RefGrid.cpp" line="-12"/>
        <location filename="../src/widgets/SqlArray.cpp" line="+295"/>
        <source>Can&apos;t delete record.</source>
        <translation>No se puede eliminar el registro.</translation>
    </message>
    <message>
        <location line="-32"/>
        <location filename="../src/reference/RefWrites.cpp" line="+7"/>
        <location filename="../src/widgets/SqlArray.cpp" line="-14"/>
        <source>Can&apos;t update record.</source>
        <translation>No se puede actualizar el registro.</translation>
    </message>
    <message>
        <location filename="../src/widgets/SqlArray.cpp" line="-224"/>
        <source>record</source>
        <translation>registro</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Insert %s</source>
        <translation>Insertar %s</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Can&apos;t read records.</source>
        <translation>No se pueden leer los registros.</translation>
    </message>
    <message>
        <location filename="../src/inventory/PcbTreeCommands.cpp" line="-57"/>
        <location line="+29"/>
        <location filename="../src/widgets/SqlArray.cpp" line="+97"/>
        <source>Can&apos;t insert record.</source>
        <translation>No se puede insertar el registro.</translation>
    </message>
    <message>
        <location filename="../src/widgets/SqlArray.cpp" line="+33"/>
        <source>This record no longer exists.</source>
        <translation>Este registro ya no existe.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This record was changed by another program since you opened it.</source>
        <translation>Otro programa ha cambiado este registro desde que lo abrió.</translation>
    </message>
</context>
<context>
    <name>StatisticsDlg</name>
    <message>
        <location filename="../src/statistics/StatisticsDlg.cpp" line="+65"/>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Save as PNG…</source>
        <translation>Guardar como PNG…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+55"/>
        <location line="+35"/>
        <source>Can&apos;t read %1.</source>
        <translation>No se pueden leer %1.</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Boards: %1     Open actions: %2     Not tested for more than a year, or never: %3</source>
        <translation>Placas: %1     Acciones abiertas: %2     Sin probar desde hace más de un año o nunca: %3</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Can&apos;t read the figures.</source>
        <translation>No se pueden leer las cifras.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No boards yet</source>
        <translation>Aún no hay placas</translation>
    </message>
    <message>
        <location line="-68"/>
        <location line="+88"/>
        <source>Boards by state</source>
        <translation>Placas por estado</translation>
    </message>
    <message>
        <location line="-87"/>
        <location line="+106"/>
        <source>Boards by type</source>
        <translation>Placas por tipo</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>Manufacturers</source>
        <translation>Fabricantes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Entries per month</source>
        <translation>Entradas por mes</translation>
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
        <translation>Los %1 fabricantes con más placas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Boards</source>
        <translation>Placas</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Entries per month, %1 to %2</source>
        <translation>Entradas por mes, de %1 a %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Analyses</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Save chart</source>
        <translation>Guardar gráfico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG images (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t save the chart as %1.</source>
        <translation>No se puede guardar el gráfico como %1.</translation>
    </message>
</context>
<context>
    <name>StocktakeDlg</name>
    <message>
        <location filename="../src/inventory/StocktakeDlg.cpp" line="+24"/>
        <source>Undo last</source>
        <translation>Deshacer último</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finish</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+16"/>
        <source>Stocktake</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Can&apos;t read the locations.</source>
        <translation>No se pueden leer las ubicaciones.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Tag</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Board</source>
        <translation>Placa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Old location</source>
        <translation>Lugar anterior</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>put back</source>
        <translation>devuelta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>moved</source>
        <translation>movida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>already here</source>
        <translation>ya estaba aquí</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no board has this tag</source>
        <translation>ninguna placa tiene esta referencia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>several boards have this tag: not moved</source>
        <translation>varias placas tienen esta referencia: no movida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>board removed meanwhile</source>
        <translation>placa eliminada entretanto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>board changed meanwhile: not moved</source>
        <translation>placa cambiada entretanto: no movida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not moved: the database failed</source>
        <translation>no movida: falló la base de datos</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+19"/>
        <source>Can&apos;t update record.</source>
        <translation>No se puede actualizar el registro.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Can&apos;t read records.</source>
        <translation>No se pueden leer los registros.</translation>
    </message>
</context>
<context>
    <name>TESK</name>
    <message>
        <location filename="../src/app/Modules.cpp" line="+18"/>
        <source>The window &quot;%1&quot; cannot be opened: %2
Install TESK again with all its files.</source>
        <translation>No se puede abrir la ventana «%1»: %2
Vuelva a instalar TESK con todos sus archivos.</translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="+77"/>
        <source>Can&apos;t create or open database file
</source>
        <translation>No se puede crear ni abrir el archivo de base de datos
</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>%1 held another program&apos;s tables and no TESK inventory. TESK added its own tables to it and left the others as they were; the file as it was is kept in %2.</source>
        <translation>%1 contenía tablas de otro programa y ningún inventario de TESK. TESK le añadió sus propias tablas y dejó las demás como estaban; el archivo tal como estaba se conserva en %2.</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Can&apos;t open the database on the server %1: %2</source>
        <translation>No se puede abrir la base de datos del servidor %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
To use this computer&apos;s file instead, take the &quot;server&quot; line out of %1.
</source>
        <translation>
Para usar en su lugar el archivo local, quite la línea «server» de %1.
</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>

Choose another server, or this computer&apos;s file?</source>
        <translation>

¿Elegir otro servidor o el archivo local?</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Can&apos;t read %1
</source>
        <translation>No se puede leer %1
</translation>
    </message>
    <message>
        <location filename="../src/app/TESK.cpp" line="+63"/>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manufacturers</source>
        <translation>Fabricantes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Games</source>
        <translation>Juegos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Locations</source>
        <translation>Ubicaciones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Origins</source>
        <translation>Orígenes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import games…</source>
        <translation>Importar juegos…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export inventory…</source>
        <translation>Exportar inventario…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back up database…</source>
        <translation>Hacer copia de seguridad…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restore from backup…</source>
        <translation>Restaurar copia de seguridad…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Shared inventory…</source>
        <translation>Inventario compartido…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PCB</source>
        <translation>PCB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PCB list</source>
        <translation>Lista de PCB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find board…</source>
        <translation>Buscar placa…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stocktake…</source>
        <translation>Recuento…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search notes…</source>
        <translation>Buscar en notas…</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default values</source>
        <translation>Valores predeterminados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PCB Faults</source>
        <translation>Averías de PCB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PCB States</source>
        <translation>Estados de PCB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PCB Types</source>
        <translation>Tipos de PCB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language…</source>
        <translation>Idioma…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit TESK ?</source>
        <translation>¿Salir de TESK?</translation>
    </message>
</context>
<context>
    <name>UnscannedDlg</name>
    <message>
        <location filename="../src/inventory/StocktakeDlg.cpp" line="+17"/>
        <source>Export list…</source>
        <translation>Exportar lista…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not scanned at %1</source>
        <translation>No escaneadas en %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every board stored at %1 was scanned.</source>
        <translation>Se han escaneado todas las placas guardadas en %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n boards stored at %1 were not scanned:</source>
        <translation>
            <numerusform>%n placa guardada en %1 no se escaneó:</numerusform>
            <numerusform>%n placas guardadas en %1 no se escanearon:</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Board</source>
        <translation>Placa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tag</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ValueCtrl</name>
    <message>
        <location filename="../src/widgets/DropList.cpp" line="+120"/>
        <location filename="../src/widgets/EditDate.cpp" line="-282"/>
        <source>Null value not allowed.</source>
        <translation>No se admite un valor vacío.</translation>
    </message>
    <message>
        <location filename="../src/widgets/EditDate.cpp" line="+5"/>
        <source>Invalid date !</source>
        <translation>¡Fecha no válida!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid time !</source>
        <translation>¡Hora no válida!</translation>
    </message>
</context>
</TS>
