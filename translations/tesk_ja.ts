<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutDlg</name>
    <message>
        <location filename="../src/app/AboutDlg.cpp" line="+14"/>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Created by the TESK developers</source>
        <translation>TESK開発者により作成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Homepage</source>
        <translation>ホームページ</translation>
    </message>
</context>
<context>
    <name>ActionDlg</name>
    <message>
        <location filename="../src/inventory/ActionDlg.cpp" line="+26"/>
        <source>Analysis</source>
        <translation>診断</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Action</source>
        <translation>処置</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Can&apos;t read the entry.</source>
        <translation>記録を読み込めません。</translation>
    </message>
</context>
<context>
    <name>ActionLayout</name>
    <message>
        <location filename="../src/inventory/ActionLayout.ui" line="+11"/>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Finished</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>ArrayCtrl</name>
    <message>
        <location filename="../src/widgets/ArrayCtrl.cpp" line="+360"/>
        <source>Append %s</source>
        <translation>%sを追加</translation>
    </message>
    <message>
        <location filename="../src/widgets/GridEditing.cpp" line="+58"/>
        <source>row</source>
        <translation>行</translation>
    </message>
    <message>
        <location line="+235"/>
        <source>Do you really want to delete the selected %s ?</source>
        <translation>選択した%sを削除してもよろしいですか？</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Edit %s</source>
        <translation>%sを編集</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete %s	Delete</source>
        <translation>%sを削除	Delete</translation>
    </message>
</context>
<context>
    <name>AttachmentLinks</name>
    <message>
        <location filename="../src/inventory/AttachmentLinks.cpp" line="+21"/>
        <source>The attachments in the server&apos;s database could not be updated for this change; the change itself is saved.</source>
        <translation>この変更に合わせてサーバーのデータベースの添付ファイルを更新できませんでした。変更自体は保存されています。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The attachments file %1 could not be updated for this change; the change itself is saved.</source>
        <translation>この変更に合わせて添付データファイル%1を更新できませんでした。変更自体は保存されています。</translation>
    </message>
</context>
<context>
    <name>AttachmentStore</name>
    <message>
        <location filename="../src/attachments/AttachmentContent.cpp" line="+35"/>
        <source>%1 is not a file.</source>
        <translation>%1はファイルではありません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is larger than 50 MB and can&apos;t be attached.</source>
        <translation>%1は50 MBを超えるため添付できません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>%1 can&apos;t be read.</source>
        <translation>%1を読み込めません。</translation>
    </message>
    <message>
        <location filename="../src/attachments/AttachmentStore.cpp" line="+42"/>
        <source>the server&apos;s database</source>
        <translation>サーバーのデータベース</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The attachments file %1 can&apos;t be read.</source>
        <translation>添付データファイル%1を読み込めません。</translation>
    </message>
    <message>
        <location filename="../src/attachments/AttachmentsServerCopy.cpp" line="+306"/>
        <location filename="../src/attachments/AttachmentStore.cpp" line="+2"/>
        <source>The attachments can&apos;t be read from the server&apos;s database.</source>
        <translation>サーバーのデータベースから添付ファイルを読み込めません。</translation>
    </message>
    <message>
        <location filename="../src/attachments/AttachmentStore.cpp" line="+23"/>
        <location line="+424"/>
        <source>The inventory is not open.</source>
        <translation>在庫データが開かれていません。</translation>
    </message>
    <message>
        <location line="-414"/>
        <source>The attachments file %1 can&apos;t be opened: it is damaged, read-only or not a database file. The inventory itself is not affected.</source>
        <translation>添付データファイル%1を開けません：破損しているか、読み取り専用か、データベースファイルではありません。在庫データ自体には影響ありません。</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The attachments file %1 can&apos;t be written.</source>
        <translation>添付データファイル%1に書き込めません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The attachments&apos; tables can&apos;t be made in the server&apos;s database.</source>
        <translation>サーバーのデータベースに添付ファイルのテーブルを作成できません。</translation>
    </message>
    <message>
        <location filename="../src/attachments/AttachmentsServerCopy.cpp" line="-34"/>
        <location filename="../src/attachments/AttachmentStore.cpp" line="+32"/>
        <source>The attachments can&apos;t be read from %1.</source>
        <translation>%1から添付ファイルを読み込めません。</translation>
    </message>
    <message>
        <location filename="../src/attachments/AttachmentStore.cpp" line="+200"/>
        <source>The attachment&apos;s content is no longer in %1.</source>
        <translation>添付ファイルの内容が%1にもうありません。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The attachment&apos;s content in %1 is damaged.</source>
        <translation>%1にある添付ファイルの内容が破損しています。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 can&apos;t be stored in the attachments file %2.</source>
        <translation>%1を添付データファイル%2に保存できません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 can&apos;t be stored in the server&apos;s database.</source>
        <translation>%1をサーバーのデータベースに保存できません。</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The attachment is no longer there.</source>
        <translation>この添付ファイルはもうありません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The caption can&apos;t be stored in the attachments file %1.</source>
        <translation>説明を添付データファイル%1に保存できません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The caption can&apos;t be stored in the server&apos;s database.</source>
        <translation>説明をサーバーのデータベースに保存できません。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The board&apos;s attachments can&apos;t be removed from %1.</source>
        <translation>%1から基板の添付ファイルを削除できません。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The entry&apos;s attachments can&apos;t be removed from %1.</source>
        <translation>%1から記録の添付ファイルを削除できません。</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>The inventory can&apos;t be read.</source>
        <translation>在庫データを読み込めません。</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The attachments can&apos;t be removed from %1.</source>
        <translation>%1から添付ファイルを削除できません。</translation>
    </message>
    <message>
        <location filename="../src/attachments/AttachmentsServerCopy.cpp" line="-4"/>
        <location line="+25"/>
        <source>The server&apos;s database is not open.</source>
        <translation>サーバーのデータベースが開かれていません。</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>The attachments can&apos;t be copied to the server.</source>
        <translation>添付ファイルをサーバーにコピーできません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+34"/>
        <source>The copy of the attachments was cancelled. Nothing was copied.</source>
        <translation>添付ファイルのコピーはキャンセルされました。何もコピーされていません。</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>The attachments can&apos;t be copied to the server: the row %2 of %1 holds a value that the server&apos;s column %3 does not take. Nothing was copied.</source>
        <translation>添付ファイルをサーバーにコピーできません：%1の行%2に、サーバーの列%3が受け付けない値があります。何もコピーされていません。</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+7"/>
        <source>The copy of the attachments %1 can&apos;t be written.</source>
        <translation>添付ファイルのコピー%1に書き込めません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The attachments can&apos;t be copied from the server: the row %2 of %1 holds a value that the copy&apos;s column %3 does not take. Nothing was copied.</source>
        <translation>添付ファイルをサーバーからコピーできません：%1の行%2に、コピーの列%3が受け付けない値があります。何もコピーされていません。</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>The attachments can&apos;t be removed from the server&apos;s database.</source>
        <translation>サーバーのデータベースから添付ファイルを削除できません。</translation>
    </message>
</context>
<context>
    <name>AttachmentsDlg</name>
    <message>
        <location filename="../src/attachments/AttachmentsDlg.cpp" line="+81"/>
        <location line="+139"/>
        <source>Attachments</source>
        <translation>添付ファイル</translation>
    </message>
    <message>
        <location line="-91"/>
        <source>Add…</source>
        <translation>追加…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as…</source>
        <translation>名前を付けて保存…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caption</source>
        <translation>説明</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1: no files yet. Add them with &quot;Add…&quot; or drop them here.</source>
        <translation>%1：ファイルはまだありません。「追加…」で追加するか、ここにドロップしてください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: 1 file</source>
        <translation>%1：ファイル1個</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Files…</source>
        <translation>ファイル…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whole folder…</source>
        <translation>フォルダー全体…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add files</source>
        <translation>ファイルの追加</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures and documents (*.jpg *.jpeg *.png *.webp *.pdf *.txt);;All files (*)</source>
        <translation>画像と文書 (*.jpg *.jpeg *.png *.webp *.pdf *.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add a folder</source>
        <translation>フォルダーの追加</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Adding files…</source>
        <translation>ファイルを追加しています…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Adding %1 (%2 of %3)…</source>
        <translation>%1を追加しています（%2/%3）…</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>… and %1 more.</source>
        <translation>…ほか%1個。</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>There is no folder for a copy to open: %1</source>
        <translation>開くためのコピーを置くフォルダーがありません：%1</translation>
    </message>
    <message numerus="yes">
        <location line="-113"/>
        <source>%1: %n files</source>
        <translation>
            <numerusform>%1：ファイル%n個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+91"/>
        <source>%n files could not be added:</source>
        <translation>
            <numerusform>%n個のファイルを追加できませんでした：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>… and %n more.</source>
        <translation>
            <numerusform>…ほか%n個。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>A copy of %1 can&apos;t be written to %2.
%3</source>
        <translation>%1のコピーを%2に書き込めません。
%3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is no program to open %1.</source>
        <translation>%1を開くプログラムがありません。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 can&apos;t be written.
%2</source>
        <translation>%1に書き込めません。
%2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remove &quot;%1&quot;?</source>
        <translation>「%1」を削除しますか？</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Every attachment belongs to a board or an entry that exists.</source>
        <translation>すべての添付ファイルは、存在する基板または記録に属しています。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (board %2, entry %3)</source>
        <translation>%1（基板%2、記録%3）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (board %2)</source>
        <translation>%1（基板%2）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>One attachment belongs to a board or an entry that no longer exists:</source>
        <translation>1個の添付ファイルが、もう存在しない基板または記録に属しています：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 attachments belong to a board or an entry that no longer exists:</source>
        <translation>%1個の添付ファイルが、もう存在しない基板または記録に属しています：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove them?</source>
        <translation>削除しますか？</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1 can&apos;t be shown: the picture can&apos;t be read.</source>
        <translation>%1を表示できません：画像を読み込めません。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Left, Right: the previous, the next picture   1: 100 %   0: fit   wheel, +, -: zoom   Escape: back to the files</source>
        <translation>←、→：前の画像、次の画像   1：100 %   0：全体表示   ホイール、+、-：ズーム   Esc：ファイル一覧に戻る</translation>
    </message>
</context>
<context>
    <name>AttachmentsLayout</name>
    <message>
        <location filename="../src/attachments/AttachmentsLayout.ui" line="+17"/>
        <source>Add…</source>
        <translation>追加…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save as…</source>
        <translation>別名で保存…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clean up</source>
        <translation>整理</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <location filename="../src/exchange/Backup.cpp" line="+192"/>
        <source>Cannot write in the folder %1: %2
Choose a folder you may write to.</source>
        <translation>フォルダー%1に書き込めません：%2
書き込み可能なフォルダーを選択してください。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The database file %1 does not exist.</source>
        <translation>データベースファイル%1が存在しません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A copy cannot replace the open database file itself.
Choose another file name.</source>
        <translation>開いているデータベースファイル自体をコピーで置き換えることはできません。
別のファイル名を選択してください。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cannot read the database file: %1</source>
        <translation>データベースファイルを読み込めません：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot write the copy: %1</source>
        <translation>コピーを書き込めません：%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The database file is locked by another program.
Close it and try again.</source>
        <translation>データベースファイルが他のプログラムによってロックされています。
そのプログラムを閉じてから、もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The copy failed: %1
Check that the disk has room and that you may write there.</source>
        <translation>コピーに失敗しました：%1
ディスクに空き容量があり、書き込み権限があることを確認してください。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The copy did not pass the integrity check:
%1</source>
        <translation>コピーが整合性チェックに合格しませんでした：
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot write %1: %2
Choose another file name or folder.</source>
        <translation>%1に書き込めません：%2
別のファイル名またはフォルダーを選択してください。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not a file.</source>
        <translation>%1はファイルではありません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be read: %2</source>
        <translation>%1を読み込めません：%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not an SQLite database.</source>
        <translation>%1はSQLiteデータベースではありません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 cannot be opened: %2</source>
        <translation>%1を開けません：%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a readable SQLite database: %2</source>
        <translation>%1は読み込み可能なSQLiteデータベースではありません：%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>table %1</source>
        <translation>テーブル%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>column %1.%2</source>
        <translation>列%1.%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a TESK database: it lacks %2.</source>
        <translation>%1はTESKのデータベースではありません：%2がありません。</translation>
    </message>
    <message>
        <location filename="../src/sql/SqlBackup.cpp" line="+31"/>
        <source>out of memory</source>
        <translation>メモリ不足</translation>
    </message>
</context>
<context>
    <name>BackupCommands</name>
    <message>
        <location filename="../src/exchange/BackupCommands.cpp" line="+32"/>
        <source>Back up database</source>
        <translation>データベースのバックアップ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copying the database…</source>
        <translation>データベースをコピーしています…</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+48"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>The database could not be backed up.
%1</source>
        <translation>データベースをバックアップできませんでした。
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database was copied to %1.</source>
        <translation>データベースを%1にコピーしました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its attachments were copied to %1.</source>
        <translation>添付ファイルを%1にコピーしました。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 has no copy of the attachments beside it (%2).
Restore the database alone? The attachments in %3 are kept beside the copy of the open database, not with the restored one.</source>
        <translation>%1と同じフォルダーに添付ファイルのコピー（%2）がありません。
データベースだけを復元しますか？%3の添付ファイルは、復元したデータベースではなく、開いているデータベースのコピーと同じ場所に保管されます。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Replace everything in the open database with the content of %1?
A copy of the open database is made first.</source>
        <translation>開いているデータベースの内容をすべて%1の内容で置き換えますか？
先に、開いているデータベースのコピーを作成します。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copying the open database first…</source>
        <translation>先に、開いているデータベースをコピーしています…</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/exchange/ProgressWindow.cpp" line="+38"/>
        <source>Nothing was restored.
%1</source>
        <translation>何も復元されませんでした。
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The database was restored from %1.
The database as it was before is kept in %2.</source>
        <translation>データベースを%1から復元しました。
復元前のデータベースは%2に保管されています。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Its attachments as they were before are kept in %1.</source>
        <translation>復元前の添付ファイルは%1に保管されています。</translation>
    </message>
    <message>
        <location filename="../src/exchange/ProgressWindow.cpp" line="-13"/>
        <source>Database files (*.db);;All files (*)</source>
        <translation>データベースファイル (*.db);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Restore from backup</source>
        <translation>バックアップから復元</translation>
    </message>
</context>
<context>
    <name>BackupPair</name>
    <message>
        <location filename="../src/exchange/BackupPair.cpp" line="+39"/>
        <source>Cannot write in the folder %1: %2</source>
        <translation>フォルダー%1に書き込めません：%2</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+14"/>
        <source>A copy cannot replace the attachments file %1 itself.
Choose another file name.</source>
        <translation>添付データファイル%1自体をコピーで置き換えることはできません。
別のファイル名を選択してください。</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>The copy %1 was made, but %2, the attachments of an older copy of that name, could not be removed; remove it yourself, or it will be restored with the copy.</source>
        <translation>コピー%1を作成しましたが、同じ名前の古いコピーの添付ファイル%2を削除できませんでした。手動で削除してください。削除しないと、このコピーと一緒に復元されます。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The attachments file %1 could not be copied, so no copy was made.
%2</source>
        <translation>添付データファイル%1をコピーできなかったため、コピーは作成されませんでした。
%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 exists already.</source>
        <translation>%1は既に存在します。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cannot write %1: %2
No copy was made; choose another file name or folder.</source>
        <translation>%1に書き込めません：%2
コピーは作成されませんでした。別のファイル名またはフォルダーを選択してください。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 has no copy of its attachments (%2); nothing was restored.</source>
        <translation>%1には添付ファイルのコピー（%2）がないため、何も復元されませんでした。</translation>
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
        <translation>基板%1</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>This board no longer exists.</source>
        <translation>この基板はもう存在しません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This board was changed by another program since you scanned it.</source>
        <translation>この基板は、スキャンした後に他のプログラムによって変更されました。</translation>
    </message>
</context>
<context>
    <name>BoardTags</name>
    <message>
        <location filename="../src/exchange/BoardTags.cpp" line="+22"/>
        <source>The pattern needs a place for the number, such as {n} or {n:5}.</source>
        <translation>パターンには、{n}や{n:5}のような番号の位置が必要です。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The pattern may hold only one place for the number.</source>
        <translation>パターンに含められる番号の位置は1つだけです。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The number&apos;s width must lie between 1 and 18.</source>
        <translation>番号の桁数は1～18の範囲で指定してください。</translation>
    </message>
    <message>
        <location line="+116"/>
        <location line="+12"/>
        <source>Can&apos;t read the tags: %1</source>
        <translation>タグを読み込めません：%1</translation>
    </message>
</context>
<context>
    <name>ChooseBoardDlg</name>
    <message>
        <location filename="../src/inventory/FindBoardDlg.cpp" line="+109"/>
        <source>Boards with the tag %1</source>
        <translation>タグ%1の基板</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n boards have the tag %1. Choose one:</source>
        <translation>
            <numerusform>タグ%1の基板が%n件あります。1つ選択してください：</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CollectionFigures</name>
    <message>
        <location filename="../src/statistics/CollectionFigures.cpp" line="+142"/>
        <source>the states</source>
        <translation>状態</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the boards of a state</source>
        <translation>状態別の基板</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the boards per type</source>
        <translation>種類別の基板</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the boards per manufacturer</source>
        <translation>メーカー別の基板</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the open actions</source>
        <translation>未完了の処置</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the entries per month</source>
        <translation>月別の記録</translation>
    </message>
</context>
<context>
    <name>ColorPopup</name>
    <message>
        <location filename="../src/widgets/ColorPusher.cpp" line="+58"/>
        <source>(transparent)</source>
        <translation>（透明）</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>More...</source>
        <translation>その他...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Colour</source>
        <translation>色</translation>
    </message>
</context>
<context>
    <name>ColorPusher</name>
    <message>
        <location line="+36"/>
        <location line="+67"/>
        <location line="+21"/>
        <source>(transparent)</source>
        <translation>（透明）</translation>
    </message>
</context>
<context>
    <name>DatabaseErrorDlg</name>
    <message>
        <location filename="../src/widgets/DatabaseErrorDlg.cpp" line="+14"/>
        <source>Database error</source>
        <translation>データベースエラー</translation>
    </message>
</context>
<context>
    <name>DatabaseErrorLayout</name>
    <message>
        <location filename="../src/widgets/DatabaseErrorLayout.ui" line="+20"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>DateFormat</name>
    <message>
        <location filename="../src/sql/DateFormat.cpp" line="+99"/>
        <source>January</source>
        <translation>1月</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>February</source>
        <translation>2月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>3月</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>April</source>
        <translation>4月</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>May</source>
        <translation>5月</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>June</source>
        <translation>6月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>7月</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>August</source>
        <translation>8月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>9月</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>October</source>
        <translation>10月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>November</source>
        <translation>11月</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>December</source>
        <translation>12月</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Jan</source>
        <translation>1月</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Feb</source>
        <translation>2月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mar</source>
        <translation>3月</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apr</source>
        <translation>4月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jun</source>
        <translation>6月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jul</source>
        <translation>7月</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aug</source>
        <translation>8月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sep</source>
        <translation>9月</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Oct</source>
        <translation>10月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nov</source>
        <translation>11月</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dec</source>
        <translation>12月</translation>
    </message>
</context>
<context>
    <name>DbFailure</name>
    <message>
        <location filename="../src/sql/DbFailure.cpp" line="+36"/>
        <source>Another program is using the database file. Close it, then press OK again.</source>
        <translation>他のプログラムがデータベースファイルを使用しています。そのプログラムを閉じてから、もう一度「OK」を押してください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Another program is using the database file. Close it, then try again.</source>
        <translation>他のプログラムがデータベースファイルを使用しています。そのプログラムを閉じてから、もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Another program is using the database file. Close it, then open the window again.</source>
        <translation>他のプログラムがデータベースファイルを使用しています。そのプログラムを閉じてから、ウィンドウを開き直してください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database file or its folder is read-only. Allow writing to both, then press OK again.</source>
        <translation>データベースファイルまたはそのフォルダーが読み取り専用です。両方への書き込みを許可してから、もう一度「OK」を押してください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database file or its folder is read-only. Allow writing to both, then try again.</source>
        <translation>データベースファイルまたはそのフォルダーが読み取り専用です。両方への書き込みを許可してから、もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database file or its folder is read-only. Allow writing to both, then open the window again.</source>
        <translation>データベースファイルまたはそのフォルダーが読み取り専用です。両方への書き込みを許可してから、ウィンドウを開き直してください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The database file was deleted or replaced while the program was running, so nothing more can be stored in it. Note what you typed, then close the program and start it again.</source>
        <translation>プログラムの実行中にデータベースファイルが削除されたか置き換えられたため、これ以上保存できません。入力した内容を控えてから、プログラムを終了して起動し直してください。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The disk that holds the database file is full. Free some space on it, then press OK again.</source>
        <translation>データベースファイルのあるディスクがいっぱいです。空き容量を増やしてから、もう一度「OK」を押してください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The disk that holds the database file is full. Free some space on it, then try again.</source>
        <translation>データベースファイルのあるディスクがいっぱいです。空き容量を増やしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The disk that holds the database file is full. Free some space on it, then open the window again.</source>
        <translation>データベースファイルのあるディスクがいっぱいです。空き容量を増やしてから、ウィンドウを開き直してください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The database file cannot be opened. Check that it and its folder are still there and can be written to, then press OK again.</source>
        <translation>データベースファイルを開けません。ファイルとそのフォルダーが存在し、書き込み可能であることを確認してから、もう一度「OK」を押してください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database file cannot be opened. Check that it and its folder are still there and can be written to, then try again.</source>
        <translation>データベースファイルを開けません。ファイルとそのフォルダーが存在し、書き込み可能であることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database file cannot be opened. Check that it and its folder are still there and can be written to, then open the window again.</source>
        <translation>データベースファイルを開けません。ファイルとそのフォルダーが存在し、書き込み可能であることを確認してから、ウィンドウを開き直してください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The database file is damaged. Close the program, keep a copy of the file, and restore a backup.</source>
        <translation>データベースファイルが破損しています。プログラムを終了し、ファイルのコピーを保管してから、バックアップを復元してください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You may read this inventory but not change it.</source>
        <translation>この在庫データは閲覧できますが、変更はできません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This server only reads: it is a standby. Connect to the primary server (name it first under &quot;Shared inventory…&quot;), then press OK again.</source>
        <translation>このサーバーは読み取り専用のスタンバイです。「在庫の共有…」でプライマリサーバーを指定して接続してから、もう一度「OK」を押してください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This server only reads: it is a standby. Connect to the primary server (name it first under &quot;Shared inventory…&quot;), then try again.</source>
        <translation>このサーバーは読み取り専用のスタンバイです。「在庫の共有…」でプライマリサーバーを指定して接続してから、もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This server only reads: it is a standby. Connect to the primary server (name it first under &quot;Shared inventory…&quot;), then open the window again.</source>
        <translation>このサーバーは読み取り専用のスタンバイです。「在庫の共有…」でプライマリサーバーを指定して接続してから、ウィンドウを開き直してください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The connection to the database server was lost while the change was being stored, and whether it was stored is not known yet. Check that the server is running and can be reached, then press OK again. Nothing is written twice: the change is looked for first.</source>
        <translation>変更の保存中にデータベースサーバーとの接続が切れたため、保存されたかどうかはまだわかりません。サーバーが動作していて接続できることを確認してから、もう一度「OK」を押してください。変更は先に確認されるため、二重に書き込まれることはありません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The connection to the database server was lost while the change was being stored, and whether it was stored is not known yet. Check that the server is running and can be reached, then try again. Nothing is written twice: the change is looked for first.</source>
        <translation>変更の保存中にデータベースサーバーとの接続が切れたため、保存されたかどうかはまだわかりません。サーバーが動作していて接続できることを確認してから、もう一度お試しください。変更は先に確認されるため、二重に書き込まれることはありません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The connection to the database server was lost while the change was being stored, and whether it was stored is not known yet. Check that the server is running and can be reached, then open the window again. Nothing is written twice: the change is looked for first.</source>
        <translation>変更の保存中にデータベースサーバーとの接続が切れたため、保存されたかどうかはまだわかりません。サーバーが動作していて接続できることを確認してから、ウィンドウを開き直してください。変更は先に確認されるため、二重に書き込まれることはありません。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The change sent before the connection was lost reached the server and is stored, so it was not written again. Close the window and open it again to see it.</source>
        <translation>接続が切れる前に送信した変更はサーバーに届いて保存されているため、再度の書き込みは行いませんでした。確認するには、ウィンドウを閉じて開き直してください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server did not answer in time or the wait for it was cancelled; what failed was not stored. Check that the server is running and can be reached, then press OK again.</source>
        <translation>サーバーが時間内に応答しなかったか、待機がキャンセルされました。失敗した内容は保存されていません。サーバーが動作していて接続できることを確認してから、もう一度「OK」を押してください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server did not answer in time or the wait for it was cancelled; what failed was not stored. Check that the server is running and can be reached, then try again.</source>
        <translation>サーバーが時間内に応答しなかったか、待機がキャンセルされました。失敗した内容は保存されていません。サーバーが動作していて接続できることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The server did not answer in time or the wait for it was cancelled; what failed was not stored. Check that the server is running and can be reached, then open the window again.</source>
        <translation>サーバーが時間内に応答しなかったか、待機がキャンセルされました。失敗した内容は保存されていません。サーバーが動作していて接続できることを確認してから、ウィンドウを開き直してください。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The connection to the database server was lost; what failed was not stored. Check that the server is running and can be reached, then press OK again.</source>
        <translation>データベースサーバーとの接続が切れました。失敗した内容は保存されていません。サーバーが動作していて接続できることを確認してから、もう一度「OK」を押してください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The connection to the database server was lost; what failed was not stored. Check that the server is running and can be reached, then try again.</source>
        <translation>データベースサーバーとの接続が切れました。失敗した内容は保存されていません。サーバーが動作していて接続できることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The connection to the database server was lost; what failed was not stored. Check that the server is running and can be reached, then open the window again.</source>
        <translation>データベースサーバーとの接続が切れました。失敗した内容は保存されていません。サーバーが動作していて接続できることを確認してから、ウィンドウを開き直してください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The database reported the error below. Correct its cause, then press OK again.</source>
        <translation>データベースが以下のエラーを報告しました。原因を取り除いてから、もう一度「OK」を押してください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The database reported the error below. Correct its cause, then try again.</source>
        <translation>データベースが以下のエラーを報告しました。原因を取り除いてから、もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The database reported the error below. Correct its cause, then open the window again.</source>
        <translation>データベースが以下のエラーを報告しました。原因を取り除いてから、ウィンドウを開き直してください。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another user is changing the same data. Wait a moment, then press OK again.</source>
        <translation>他のユーザーが同じデータを変更しています。しばらく待ってから、もう一度「OK」を押してください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Another user is changing the same data. Wait a moment, then try again.</source>
        <translation>他のユーザーが同じデータを変更しています。しばらく待ってから、もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Another user is changing the same data. Wait a moment, then open the window again.</source>
        <translation>他のユーザーが同じデータを変更しています。しばらく待ってから、ウィンドウを開き直してください。</translation>
    </message>
</context>
<context>
    <name>EditDate</name>
    <message>
        <location filename="../src/widgets/EditDate.cpp" line="+86"/>
        <source>Choose a date</source>
        <translation>日付を選択</translation>
    </message>
</context>
<context>
    <name>EditInt</name>
    <message>
        <location line="+212"/>
        <source>Invalid number !</source>
        <translation>無効な数値です！</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <location filename="../src/exchange/ExchangeCommands.cpp" line="+32"/>
        <location line="+35"/>
        <location line="+50"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="-60"/>
        <location line="+38"/>
        <source>Import games</source>
        <translation>ゲームのインポート</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Include clones</source>
        <translation>クローンを含める</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The database&apos;s games cannot be read: %1
Nothing can be imported now. Close the other programs that use the database and try again.</source>
        <translation>データベースのゲームを読み込めません：%1
現在はインポートできません。データベースを使用している他のプログラムを閉じてから、もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Game lists (*.xml *.csv);;XML machine lists (*.xml);;CSV files (*.csv);;All files (*)</source>
        <translation>ゲームリスト (*.xml *.csv);;XMLマシンリスト (*.xml);;CSVファイル (*.csv);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Reading %1…</source>
        <translation>%1を読み込んでいます…</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Reading %1: %2 MB so far…</source>
        <translation>%1を読み込んでいます（%2 MB読み込み済み）…</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The game list cannot be imported: %1
Nothing was written. Correct the file or choose another one.</source>
        <translation>ゲームリストをインポートできません：%1
何も書き込まれていません。ファイルを修正するか、別のファイルを選択してください。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Importing games…</source>
        <translation>ゲームをインポートしています…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The games could not be written, so nothing was imported.
%1
%2</source>
        <translation>ゲームを書き込めなかったため、何もインポートされませんでした。
%1
%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 manufacturers and %2 games were imported.</source>
        <translation>メーカー%1件とゲーム%2件をインポートしました。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>CSV files (*.csv)</source>
        <translation>CSVファイル (*.csv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML files (*.html *.htm)</source>
        <translation>HTMLファイル (*.html *.htm)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The export failed: %1
The file was not changed. Choose a folder you can write to, or free disk space, and try again.</source>
        <translation>エクスポートに失敗しました：%1
ファイルは変更されていません。書き込み可能なフォルダーを選択するか、ディスクの空き容量を増やしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export inventory</source>
        <translation>在庫データのエクスポート</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Exporting the inventory…</source>
        <translation>在庫データをエクスポートしています…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The boards could not be read: %1
Nothing was written. Close the other programs that use the database and try again.</source>
        <translation>基板を読み込めませんでした：%1
何も書き込まれていません。データベースを使用している他のプログラムを閉じてから、もう一度お試しください。</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>TESK inventory</source>
        <translation>TESK在庫一覧</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Export list</source>
        <translation>リストのエクスポート</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pcbs list</source>
        <translation>PCB一覧</translation>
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
        <translation>データベースファイルが破損しています：内容の一部を正しく読み込めず、これから行う変更は失われるおそれがあります。

作業を続ける前に、今すぐこのファイルのコピーを作成して保管してください：
%1

その後、このファイルの最新のバックアップを復元してください。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>

What the check found:
%1</source>
        <translation>

チェックの結果：
%1</translation>
    </message>
</context>
<context>
    <name>FindBoardDlg</name>
    <message>
        <location filename="../src/inventory/FindBoardDlg.cpp" line="-97"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find board</source>
        <translation>基板の検索</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tag</source>
        <translation>タグ</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Can&apos;t read records.</source>
        <translation>レコードを読み込めません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No board has the tag %1.</source>
        <translation>タグ%1の基板はありません。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>GameDlg</name>
    <message>
        <location filename="../src/reference/GameDlg.cpp" line="+16"/>
        <source>Games list</source>
        <translation>ゲーム一覧</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Can&apos;t read the manufacturers.</source>
        <translation>メーカーを読み込めません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Manufacturer</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game name</source>
        <translation>ゲーム名</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>record</source>
        <translation>レコード</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This manufacturer no longer exists.</source>
        <translation>このメーカーはもう存在しません。</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Entry can&apos;t be added as it already exists in the database.</source>
        <translation>この項目はデータベースに既に存在するため追加できません。</translation>
    </message>
</context>
<context>
    <name>GameImport</name>
    <message>
        <location filename="../src/exchange/GameImport.cpp" line="+113"/>
        <source>%1 manufacturers and %2 games are new; %3 games already exist and are kept; %4 sets skipped</source>
        <translation>新規：メーカー%1件、ゲーム%2件。既存のゲーム%3件はそのまま残します。スキップ：%4セット</translation>
    </message>
    <message>
        <location filename="../src/exchange/GameListReading.cpp" line="+85"/>
        <source>%1 at line %2, column %3.</source>
        <translation>%1（%2行目、%3列目）。</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>At line %1: a tag, comment or text is longer than %2 bytes, the most one may have.</source>
        <translation>%1行目：タグ、コメント、またはテキストが上限の%2バイトを超えています。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>At line %1: the file declares entities, which a machine list does not have.</source>
        <translation>%1行目：マシンリストにはないエンティティ宣言がファイルにあります。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>At line %1: the file has more than %2 sets, the most a machine list may have.</source>
        <translation>%1行目：セット数がマシンリストの上限の%2を超えています。</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>At line %1: a name is longer than %2 bytes, the most one may have.</source>
        <translation>%1行目：名前が上限の%2バイトを超えています。</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>A quoted field is not closed in the row starting at line %1.</source>
        <translation>%1行目から始まる行で、引用符で囲まれたフィールドが閉じられていません。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file is not UTF-8 text. Save it from the spreadsheet as CSV in UTF-8.</source>
        <translation>ファイルがUTF-8のテキストではありません。表計算ソフトからUTF-8のCSVとして保存してください。</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>At line %1: a field is longer than %2 bytes, the most one may have.</source>
        <translation>%1行目：フィールドが上限の%2バイトを超えています。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>At line %1: the file has more than %2 rows, the most a game list may have.</source>
        <translation>%1行目：行数がゲームリストの上限の%2行を超えています。</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The file %1 cannot be read: %2.</source>
        <translation>ファイル%1を読み込めません：%2。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The file is larger than %1 bytes, the most a game list may have.</source>
        <translation>ファイルのサイズがゲームリストの上限の%1バイトを超えています。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reading %1 failed: %2.</source>
        <translation>%1の読み込みに失敗しました：%2。</translation>
    </message>
</context>
<context>
    <name>GamesLayout</name>
    <message>
        <location filename="../src/reference/GamesLayout.ui" line="+11"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>InventoryExport</name>
    <message>
        <location filename="../src/exchange/InventoryExport.cpp" line="+121"/>
        <source>Manufacturer</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faults</source>
        <translation>故障</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Location</source>
        <translation>保管場所</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Origin</source>
        <translation>入手先</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tag</source>
        <translation>タグ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last test</source>
        <translation>最終テスト</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Entries</source>
        <translation>記録数</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last entry</source>
        <translation>最終記録日</translation>
    </message>
    <message>
        <location line="+280"/>
        <source>The file %1 cannot be written: %2.</source>
        <translation>ファイル%1に書き込めません：%2。</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Writing %1 failed: %2.</source>
        <translation>%1の書き込みに失敗しました：%2。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The file %1 could not be completed: %2.</source>
        <translation>ファイル%1の書き込みを完了できませんでした：%2。</translation>
    </message>
</context>
<context>
    <name>Labels</name>
    <message>
        <location filename="../src/exchange/Labels.cpp" line="+78"/>
        <source>A4 3×7, 63.5×38.1 mm</source>
        <translation>A4 3×7（63.5×38.1 mm）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A4 3×8, 70×37 mm</source>
        <translation>A4 3×8（70×37 mm）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A4 2×7, 99.1×38.1 mm</source>
        <translation>A4 2×7（99.1×38.1 mm）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Letter 3×10, 2.625×1 in</source>
        <translation>レター 3×10（2.625×1 in）</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Letter 2×5, 4×2 in</source>
        <translation>レター 2×5（4×2 in）</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Roll 62×29 mm</source>
        <translation>ロール 62×29 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll 89×36 mm</source>
        <translation>ロール 89×36 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+20"/>
        <source>Can&apos;t read the boards: %1</source>
        <translation>基板を読み込めません：%1</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <location line="+253"/>
        <source>No code could be made of the tag %1: %2</source>
        <translation>タグ%1からコードを作成できませんでした：%2</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cannot write %1.</source>
        <translation>%1に書き込めません。</translation>
    </message>
</context>
<context>
    <name>LabelsDlg</name>
    <message>
        <location filename="../src/exchange/LabelsDlg.cpp" line="+30"/>
        <source>Stripe in the state&apos;s colour</source>
        <translation>状態の色で帯を付ける</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Give them tags…</source>
        <translation>タグを付ける…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print…</source>
        <translation>印刷…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save as PDF…</source>
        <translation>PDFとして保存…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Labels</source>
        <translation>ラベル</translation>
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
        <translation>コードの横に印刷する項目</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Manufacturer - game</source>
        <translation>メーカー - ゲーム</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tag</source>
        <translation>タグ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Location</source>
        <translation>保管場所</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Code</source>
        <translation>コード</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sheet</source>
        <translation>用紙</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page width (mm)</source>
        <translation>用紙の幅（mm）</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Page height (mm)</source>
        <translation>用紙の高さ（mm）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label width (mm)</source>
        <translation>ラベルの幅（mm）</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Label height (mm)</source>
        <translation>ラベルの高さ（mm）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left margin (mm)</source>
        <translation>左余白（mm）</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Top margin (mm)</source>
        <translation>上余白（mm）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gap across (mm)</source>
        <translation>横の間隔（mm）</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gap down (mm)</source>
        <translation>縦の間隔（mm）</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>First free position</source>
        <translation>最初の空き位置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copies per board</source>
        <translation>基板ごとの枚数</translation>
    </message>
    <message>
        <location line="+80"/>
        <location line="+5"/>
        <source>board %1</source>
        <translation>基板%1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>The tag %1 is on %n boards (%2): a scan could not tell them apart.</source>
        <translation>
            <numerusform>タグ%1は%n件の基板（%2）に付いています：スキャンでは区別できません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+76"/>
        <source>%1 of the %n boards have no tag and so no code.</source>
        <translation>
            <numerusform>%n件の基板のうち%1件はタグがないため、コードがありません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+112"/>
        <source>%n boards were changed or removed meanwhile and got no tag (IDs %1).</source>
        <translation>
            <numerusform>%n件の基板は途中で変更または削除されたため、タグが付きませんでした（ID：%1）。</numerusform>
        </translation>
    </message>
    <message>
        <location line="-186"/>
        <location line="+188"/>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <location line="-147"/>
        <source>No label of this size fits the page with these margins.</source>
        <translation>この余白では、このサイズのラベルは用紙に収まりません。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The tag %1 does not fit a Code 128 on this label: choose QR Code or Data Matrix.</source>
        <translation>タグ%1はこのラベルのCode 128に収まりません：QR CodeまたはData Matrixを選択してください。</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>The labels could not be printed: %1</source>
        <translation>ラベルを印刷できませんでした：%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The labels could not be printed.
Check the printer and try again.</source>
        <translation>ラベルを印刷できませんでした。
プリンターを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save as PDF</source>
        <translation>PDFとして保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDFファイル (*.pdf)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The labels were not saved.
%1
Choose another file name or folder.</source>
        <translation>ラベルは保存されませんでした。
%1
別のファイル名またはフォルダーを選択してください。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Give them tags</source>
        <translation>タグを付ける</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern of the new tags ({n} is the number, {n:5} the number with five digits):</source>
        <translation>新しいタグのパターン（{n}は番号、{n:5}は5桁の番号）：</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Can&apos;t update record.</source>
        <translation>レコードを更新できません。</translation>
    </message>
</context>
<context>
    <name>LanguageDlg</name>
    <message>
        <location filename="../src/app/Language.cpp" line="+34"/>
        <source>System default</source>
        <translation>システムの既定</translation>
    </message>
    <message>
        <location filename="../src/app/LanguageDlg.cpp" line="+11"/>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The language cannot be saved: %1</source>
        <translation>言語を保存できません：%1</translation>
    </message>
</context>
<context>
    <name>LanguageLayout</name>
    <message>
        <location filename="../src/app/LanguageLayout.ui" line="+11"/>
        <source>The new language is used from the next start of TESK on.</source>
        <translation>新しい言語はTESKの次回起動時から使用されます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>LocationDlg</name>
    <message>
        <location filename="../src/reference/LocationDlg.cpp" line="+10"/>
        <source>Location</source>
        <translation>保管場所</translation>
    </message>
</context>
<context>
    <name>LocationLayout</name>
    <message>
        <location filename="../src/reference/LocationLayout.ui" line="+8"/>
        <source>Location</source>
        <translation>保管場所</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>LocationsDlg</name>
    <message>
        <location filename="../src/reference/LocationsDlg.cpp" line="+13"/>
        <source>Locations list</source>
        <translation>保管場所一覧</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Label</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Create</source>
        <translation>新規作成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Edit location</source>
        <translation>保管場所の編集</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete location ?</source>
        <translation>保管場所を削除しますか？</translation>
    </message>
</context>
<context>
    <name>LocationsLayout</name>
    <message>
        <location filename="../src/reference/LocationsLayout.ui" line="+11"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>MakerDlg</name>
    <message>
        <location filename="../src/reference/MakerDlg.cpp" line="+13"/>
        <source>Manufacturers list</source>
        <translation>メーカー一覧</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>NAME</source>
        <translation>名前</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>record</source>
        <translation>レコード</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Entry can&apos;t be added as it already exists in the database.</source>
        <translation>この項目はデータベースに既に存在するため追加できません。</translation>
    </message>
</context>
<context>
    <name>MakersLayout</name>
    <message>
        <location filename="../src/reference/MakersLayout.ui" line="+11"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <location filename="../src/sql/Module.cpp" line="+17"/>
        <source>%1 is missing.</source>
        <translation>%1が見つかりません。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 has no entry %2.</source>
        <translation>%1にエントリポイント%2がありません。</translation>
    </message>
</context>
<context>
    <name>OriginDlg</name>
    <message>
        <location filename="../src/reference/OriginDlg.cpp" line="+10"/>
        <source>Origin</source>
        <translation>入手先</translation>
    </message>
</context>
<context>
    <name>OriginLayout</name>
    <message>
        <location filename="../src/reference/OriginLayout.ui" line="+8"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Origin</source>
        <translation>入手先</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>OriginsDlg</name>
    <message>
        <location filename="../src/reference/OriginsDlg.cpp" line="+13"/>
        <source>Origins list</source>
        <translation>入手先一覧</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Origin</source>
        <translation>入手先</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Create</source>
        <translation>新規作成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>New origin</source>
        <translation>新規入手先</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Edit origin</source>
        <translation>入手先の編集</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Delete origin ?</source>
        <translation>入手先を削除しますか？</translation>
    </message>
</context>
<context>
    <name>OriginsLayout</name>
    <message>
        <location filename="../src/reference/OriginsLayout.ui" line="+11"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>PartFile</name>
    <message>
        <location filename="../src/exchange/PartFile.cpp" line="+48"/>
        <source>Cannot write in the folder %1: %2</source>
        <translation>フォルダー%1に書き込めません：%2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot write %1.</source>
        <translation>%1に書き込めません。</translation>
    </message>
</context>
<context>
    <name>PcbDlg</name>
    <message>
        <location filename="../src/inventory/PcbDlg.cpp" line="+31"/>
        <source>Can&apos;t read the analyses and actions.</source>
        <translation>診断と処置を読み込めません。</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Pcb</source>
        <translation>PCB</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t read the games.</source>
        <translation>ゲームを読み込めません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Can&apos;t read the types.</source>
        <translation>種類を読み込めません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can&apos;t read the states.</source>
        <translation>状態を読み込めません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>Not selected</source>
        <translation>未選択</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Can&apos;t read the locations.</source>
        <translation>保管場所を読み込めません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Can&apos;t read the origins.</source>
        <translation>入手先を読み込めません。</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>This game no longer exists.</source>
        <translation>このゲームはもう存在しません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This type no longer exists.</source>
        <translation>この種類はもう存在しません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This state no longer exists.</source>
        <translation>この状態はもう存在しません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This location no longer exists.</source>
        <translation>この保管場所はもう存在しません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This origin no longer exists.</source>
        <translation>この入手先はもう存在しません。</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Can&apos;t insert record.</source>
        <translation>レコードを挿入できません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Can&apos;t read the board.</source>
        <translation>基板を読み込めません。</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+33"/>
        <location filename="../src/inventory/PcbTreeCommands.cpp" line="+40"/>
        <source>This board no longer exists.</source>
        <translation>この基板はもう存在しません。</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>This board was changed by another program since you opened it.</source>
        <translation>この基板は、開いた後に他のプログラムによって変更されました。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Can&apos;t update record.</source>
        <translation>レコードを更新できません。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reload</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>New PCB</source>
        <translation>新規PCB</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+26"/>
        <source>Edit PCB</source>
        <translation>PCBの編集</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Can&apos;t read the fault kinds.</source>
        <translation>故障の種類を読み込めません。</translation>
    </message>
    <message>
        <location line="-213"/>
        <location line="+295"/>
        <source>Analysis &amp; Actions</source>
        <translation>診断と処置</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Add analysis</source>
        <translation>診断を追加</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Link an action</source>
        <translation>処置を関連付け</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Attachments…</source>
        <translation>添付ファイル…</translation>
    </message>
    <message>
        <location filename="../src/inventory/PcbTreeCommands.cpp" line="+14"/>
        <source>This entry no longer exists.</source>
        <translation>この記録はもう存在しません。</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>This entry was changed by another program since you opened it.</source>
        <translation>この記録は、開いた後に他のプログラムによって変更されました。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Delete entry ?</source>
        <translation>記録を削除しますか？</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>This entry can&apos;t be removed: an action is now linked under it.</source>
        <translation>この記録は削除できません：その下に処置が関連付けられています。</translation>
    </message>
</context>
<context>
    <name>PcbFaultDlg</name>
    <message>
        <location filename="../src/reference/PcbFaultDlg.cpp" line="+10"/>
        <source>PCB Fault</source>
        <translation>PCBの故障</translation>
    </message>
</context>
<context>
    <name>PcbFaultsLayout</name>
    <message>
        <location filename="../src/reference/PcbFaultsLayout.ui" line="+11"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>PcbLayout</name>
    <message>
        <location filename="../src/inventory/PcbLayout.ui" line="+8"/>
        <source>Tested last</source>
        <translation>最終テスト</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Origin</source>
        <translation>入手先</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tag</source>
        <translation>タグ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fault(s)</source>
        <translation>故障</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Location</source>
        <translation>保管場所</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>PcbStateDlg</name>
    <message>
        <location filename="../src/reference/PcbStateDlg.cpp" line="+40"/>
        <source>PCB State</source>
        <translation>PCBの状態</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Label</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Background</source>
        <translation>背景色</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text</source>
        <translation>文字色</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>row</source>
        <translation>行</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Can&apos;t read records.</source>
        <translation>レコードを読み込めません。</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Can&apos;t update record.</source>
        <translation>レコードを更新できません。</translation>
    </message>
</context>
<context>
    <name>PcbStatesLayout</name>
    <message>
        <location filename="../src/reference/PcbStatesLayout.ui" line="+8"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>PcbTypeDlg</name>
    <message>
        <location filename="../src/reference/PcbTypeDlg.cpp" line="+10"/>
        <source>PCB Type</source>
        <translation>PCBの種類</translation>
    </message>
</context>
<context>
    <name>PcbTypesLayout</name>
    <message>
        <location filename="../src/reference/PcbTypesLayout.ui" line="+11"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>PcbsDlg</name>
    <message>
        <location filename="../src/inventory/PcbsDlg.cpp" line="+31"/>
        <source>Pcbs list</source>
        <translation>PCB一覧</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tag</source>
        <translation>タグ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Location</source>
        <translation>保管場所</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Can&apos;t read records.</source>
        <translation>レコードを読み込めません。</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Do you want to create an initial analysis ?</source>
        <translation>最初の診断を作成しますか？</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Delete PCB ?</source>
        <translation>PCBを削除しますか？</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Can&apos;t delete record.</source>
        <translation>レコードを削除できません。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Create</source>
        <translation>新規作成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Report…</source>
        <translation>レポート…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Labels…</source>
        <translation>ラベル…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Labels for the list…</source>
        <translation>一覧のラベル…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export list…</source>
        <translation>リストのエクスポート…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Attachments…</source>
        <translation>添付ファイル…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Find board…</source>
        <translation>基板の検索…</translation>
    </message>
</context>
<context>
    <name>PcbsLayout</name>
    <message>
        <location filename="../src/inventory/PcbsLayout.ui" line="+8"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Filters</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fault(s)</source>
        <translation>故障</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <location filename="../src/widgets/Prompts.cpp" line="+22"/>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>RefGrid</name>
    <message>
        <location filename="../src/reference/RefChecks.cpp" line="+102"/>
        <location filename="../src/reference/RefGrid.cpp" line="+20"/>
        <source>Entry can&apos;t be deleted, at least one record is using it.</source>
        <translation>この項目は使用中のレコードがあるため削除できません。</translation>
    </message>
    <message>
        <location filename="../src/reference/RefGrid.cpp" line="+17"/>
        <source>Label</source>
        <translation>名称</translation>
    </message>
</context>
<context>
    <name>RefWrites</name>
    <message>
        <location filename="../src/reference/RefWrites.cpp" line="+29"/>
        <source>The database did not accept the change.</source>
        <translation>データベースが変更を受け付けませんでした。</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Can&apos;t read the record.</source>
        <translation>レコードを読み込めません。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>This record no longer exists.</source>
        <translation>このレコードはもう存在しません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This record was changed by another program since you opened it.</source>
        <translation>このレコードは、開いた後に他のプログラムによって変更されました。</translation>
    </message>
</context>
<context>
    <name>ReloadBar</name>
    <message>
        <location filename="../src/inventory/ReloadBar.cpp" line="+15"/>
        <source>Another user has changed the boards.</source>
        <translation>他のユーザーが基板を変更しました。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reload</source>
        <translation>再読み込み</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../src/exchange/Report.cpp" line="+140"/>
        <source>analysis</source>
        <translation>診断</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>action, open</source>
        <translation>処置（未完了）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>action, finished</source>
        <translation>処置（完了）</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+4"/>
        <source>Can&apos;t read the board: %1</source>
        <translation>基板を読み込めません：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The board is no longer in the database.</source>
        <translation>この基板はもうデータベースにありません。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Can&apos;t read the fault kinds: %1</source>
        <translation>故障の種類を読み込めません：%1</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+7"/>
        <source>Can&apos;t read the board&apos;s analyses and actions: %1</source>
        <translation>基板の診断と処置を読み込めません：%1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manufacturer</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faults</source>
        <translation>故障</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Location</source>
        <translation>保管場所</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Origin</source>
        <translation>入手先</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tag</source>
        <translation>タグ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last test</source>
        <translation>最終テスト</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Analysis &amp; Actions</source>
        <translation>診断と処置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No entries.</source>
        <translation>記録はありません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The attachments could not be read: %1</source>
        <translation>添付ファイルを読み込めませんでした：%1</translation>
    </message>
</context>
<context>
    <name>ReportDlg</name>
    <message>
        <location filename="../src/exchange/ReportDlg.cpp" line="+17"/>
        <source>Print…</source>
        <translation>印刷…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save as PDF…</source>
        <translation>PDFとして保存…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>Report</source>
        <translation>レポート</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The page could not be printed: %1</source>
        <translation>ページを印刷できませんでした：%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The page could not be printed.
Check the printer and try again.</source>
        <translation>ページを印刷できませんでした。
プリンターを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cannot write the PDF file: %1</source>
        <translation>PDFファイルに書き込めません：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot write the PDF file.</source>
        <translation>PDFファイルに書き込めません。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save as PDF</source>
        <translation>PDFとして保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDFファイル (*.pdf)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The report was not saved.
%1
Choose another file name or folder.</source>
        <translation>レポートは保存されませんでした。
%1
別のファイル名またはフォルダーを選択してください。</translation>
    </message>
</context>
<context>
    <name>Restore</name>
    <message>
        <location filename="../src/exchange/Restore.cpp" line="+84"/>
        <source>Cannot write in the folder %1: %2</source>
        <translation>フォルダー%1に書き込めません：%2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The file %1 cannot be made.</source>
        <translation>ファイル%1を作成できません。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file %1 cannot be written.</source>
        <translation>ファイル%1に書き込めません。</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Nothing was restored: the copy of the attachments is damaged (%1).</source>
        <translation>何も復元されませんでした：添付ファイルのコピーが破損しています（%1）。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing was restored: the copy is damaged (%1).</source>
        <translation>何も復元されませんでした：コピーが破損しています（%1）。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing was restored: in the copy %1, %2 is not a table of stored values.</source>
        <translation>何も復元されませんでした：コピー%1の%2は、値を格納したテーブルではありません。</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%n trigger(s)</source>
        <translation>
            <numerusform>トリガー%n個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n view(s)</source>
        <translation>
            <numerusform>ビュー%n個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n table(s)</source>
        <translation>
            <numerusform>テーブル%n個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n index(es)</source>
        <translation>
            <numerusform>インデックス%n個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n column(s)</source>
        <translation>
            <numerusform>列%n個</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Left out of the copy, as the program does not use them: %1.</source>
        <translation>このプログラムでは使用しないため、コピーから除外しました：%1。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Left out of the copy of the attachments, as the program does not use them: %1.</source>
        <translation>このプログラムでは使用しないため、添付ファイルのコピーから除外しました：%1。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Left out of the database file, as the program does not use them: %1.</source>
        <translation>このプログラムでは使用しないため、データベースファイルから除外しました：%1。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Left out of the attachments file, as the program does not use them: %1.</source>
        <translation>このプログラムでは使用しないため、添付データファイルから除外しました：%1。</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>No database is open.</source>
        <translation>データベースが開かれていません。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is the open database file itself.
Choose a backup copy.</source>
        <translation>%1は、開いているデータベースファイルそのものです。
バックアップのコピーを選択してください。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is the open attachments file itself.
Choose a backup copy.</source>
        <translation>%1は、開いている添付データファイルそのものです。
バックアップのコピーを選択してください。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The attachments file %1 is in use by another program; nothing was restored.
Close that program and try again.</source>
        <translation>添付データファイル%1は他のプログラムが使用中のため、何も復元されませんでした。
そのプログラムを閉じてから、もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+79"/>
        <source>Cannot write %1: %2
Nothing was restored.</source>
        <translation>%1に書き込めません：%2
何も復元されませんでした。</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>The copy cannot be read into a new database (%1); nothing was restored.</source>
        <translation>コピーを新しいデータベースに読み込めないため（%1）、何も復元されませんでした。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The copy of the attachments cannot be read into a new file (%1); nothing was restored.</source>
        <translation>添付ファイルのコピーを新しいファイルに読み込めないため（%1）、何も復元されませんでした。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The open database could not be copied first, so nothing was restored.
%1</source>
        <translation>先に、開いているデータベースをコピーできなかったため、何も復元されませんでした。
%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 exists already; nothing was restored.</source>
        <translation>%1が既に存在するため、何も復元されませんでした。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The open attachments file could not be copied first, so nothing was restored.
%1</source>
        <translation>先に、開いている添付データファイルをコピーできなかったため、何も復元されませんでした。
%1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Cannot read %1: %2</source>
        <translation>%1を読み込めません：%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The database file is locked by another program; nothing was restored.
Close that program and try again.</source>
        <translation>データベースファイルが他のプログラムによってロックされているため、何も復元されませんでした。
そのプログラムを閉じてから、もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The restore failed (%1); the open database is as it was.</source>
        <translation>復元に失敗しました（%1）。開いているデータベースは元のままです。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The restored database did not pass the integrity check (%1), and the database as it was could not be put back: restore %2 with &quot;Restore from backup…&quot;.</source>
        <translation>復元したデータベースが整合性チェックに合格せず（%1）、元のデータベースに戻すこともできませんでした：「バックアップから復元…」で%2を復元してください。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nothing was restored: the restored database did not pass the integrity check (%1), so the database as it was was put back.</source>
        <translation>何も復元されませんでした：復元したデータベースが整合性チェックに合格しなかったため（%1）、元のデータベースに戻しました。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The attachments of the copy could not take their place (%1): the next start puts them in place.</source>
        <translation>コピーの添付ファイルを所定の場所に置けませんでした（%1）：次回の起動時に配置されます。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The attachments file %1 could not be set aside (%2): its attachments belong to the database as it was and may show on the wrong boards. The next start sets it aside; do not open any attachments before.</source>
        <translation>添付データファイル%1を退避できませんでした（%2）：その添付ファイルは元のデータベースのもので、別の基板に表示されるおそれがあります。次回の起動時に退避されます。それまでは添付ファイルを開かないでください。</translation>
    </message>
    <message>
        <location filename="../src/exchange/RestoreRecord.cpp" line="+120"/>
        <source>The restore from %1 was cut short before it changed anything: the database and its attachments are as they were.</source>
        <translation>%1からの復元は、何も変更しないうちに中断されました：データベースと添付ファイルは元のままです。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The restore from %1 was cut short and could not be finished: the database and its attachments may not belong together. Restore %1 again with &quot;Restore from backup…&quot;.</source>
        <translation>%1からの復元は中断され、完了できませんでした：データベースと添付ファイルが対応していないおそれがあります。「バックアップから復元…」で%1をもう一度復元してください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The restore from %1 was cut short and could not be finished: the database and its attachments may not belong together. Restore %2 (the database as it was before) with &quot;Restore from backup…&quot;.</source>
        <translation>%1からの復元は中断され、完了できませんでした：データベースと添付ファイルが対応していないおそれがあります。「バックアップから復元…」で%2（復元前のデータベース）を復元してください。</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>A restore was cut short and its record %1 cannot be read: the database and its attachments may not belong together. Restore the newest TESK-before-restore-… copy with &quot;Restore from backup…&quot;.</source>
        <translation>復元が中断され、その作業記録%1を読み込めません：データベースと添付ファイルが対応していないおそれがあります。「バックアップから復元…」で最新のTESK-before-restore-…のコピーを復元してください。</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The restore from %1 was cut short after the restored database failed its check; the database as it was has been put back.</source>
        <translation>%1からの復元は、復元したデータベースがチェックに失敗した後で中断されました。元のデータベースに戻しました。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The restore from %1 was cut short; it has now been finished. The database as it was before is kept in %2.</source>
        <translation>%1からの復元は中断されましたが、完了しました。復元前のデータベースは%2に保管されています。</translation>
    </message>
</context>
<context>
    <name>SearchNotesDlg</name>
    <message>
        <location filename="../src/search/SearchNotesDlg.cpp" line="+109"/>
        <source>Search notes</source>
        <translation>メモの検索</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PCB</source>
        <translation>PCB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tag</source>
        <translation>タグ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kind</source>
        <translation>種別</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>内容</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Can&apos;t read the games.</source>
        <translation>ゲームを読み込めません。</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Reading notes…</source>
        <translation>メモを読み込んでいます…</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+95"/>
        <source>Type the words to look for.</source>
        <translation>検索する語を入力してください。</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>Can&apos;t read the notes.</source>
        <translation>メモを読み込めません。</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>1 match</source>
        <translation>1件見つかりました</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n matches</source>
        <translation>
            <numerusform>%n件見つかりました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchNotesLayout</name>
    <message>
        <location filename="../src/search/SearchNotesLayout.ui" line="+8"/>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open actions only</source>
        <translation>未完了の処置のみ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>ServerBackup</name>
    <message>
        <location filename="../src/exchange/ServerBackup.cpp" line="+64"/>
        <location line="+27"/>
        <source>The server&apos;s table %1 cannot be read: %2</source>
        <translation>サーバーのテーブル%1を読み込めません：%2</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+18"/>
        <source>The copy&apos;s table %1 cannot be written: %2</source>
        <translation>コピーのテーブル%1に書き込めません：%2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The server&apos;s tables cannot be read: %1</source>
        <translation>サーバーのテーブルを読み込めません：%1</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Cannot write the copy %1.</source>
        <translation>コピー%1に書き込めません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The copy&apos;s tables could not be made: %1</source>
        <translation>コピーのテーブルを作成できませんでした：%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+4"/>
        <source>The copy could not be started: %1</source>
        <translation>コピーを開始できませんでした：%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The copy could not be written: %1
Check that the disk has room and that you may write there.</source>
        <translation>コピーを書き込めませんでした：%1
ディスクに空き容量があり、書き込み権限があることを確認してください。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cannot write %1: %2
Choose another file name or folder.</source>
        <translation>%1に書き込めません：%2
別のファイル名またはフォルダーを選択してください。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The copy %1 was made, but %2, the attachments of an older copy of that name, could not be removed; remove it yourself, or it will be restored with the copy.</source>
        <translation>コピー%1を作成しましたが、同じ名前の古いコピーの添付ファイル%2を削除できませんでした。手動で削除してください。削除しないと、このコピーと一緒に復元されます。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cannot write %1: %2
No copy was made; choose another file name or folder.</source>
        <translation>%1に書き込めません：%2
コピーは作成されませんでした。別のファイル名またはフォルダーを選択してください。</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+23"/>
        <source>No server database is open.</source>
        <translation>サーバーのデータベースが開かれていません。</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The server&apos;s attachments cannot be read: %1</source>
        <translation>サーバーの添付ファイルを読み込めません：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 has no copy of its attachments (%2); nothing was restored.</source>
        <translation>%1には添付ファイルのコピー（%2）がないため、何も復元されませんでした。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot read %1.</source>
        <translation>%1を読み込めません。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The server&apos;s rows could not be copied first, so nothing was restored.
%1</source>
        <translation>先にサーバーの行をコピーできなかったため、何も復元されませんでした。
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
        <translation>何もコピーされませんでした。
%1</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Nothing was copied: in %1, %2 is not a table of stored values.</source>
        <translation>何もコピーされませんでした：%1の%2は、値を格納したテーブルではありません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing was copied: %1 is damaged (%2).</source>
        <translation>何もコピーされませんでした：%1が破損しています（%2）。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copying the inventory to the server…</source>
        <translation>在庫データをサーバーにコピーしています…</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+30"/>
        <location line="+49"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>The inventory was copied to the server (1 row).</source>
        <translation>在庫データをサーバーにコピーしました（1行）。</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>The inventory was copied to the server (%n rows).</source>
        <translation>
            <numerusform>在庫データをサーバーにコピーしました（%n行）。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Back up database</source>
        <translation>データベースのバックアップ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copying the server&apos;s rows…</source>
        <translation>サーバーの行をコピーしています…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The database could not be backed up.
%1</source>
        <translation>データベースをバックアップできませんでした。
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database was copied to %1.</source>
        <translation>データベースを%1にコピーしました。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Its attachments were copied to %1.</source>
        <translation>添付ファイルを%1にコピーしました。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 has no copy of the attachments beside it (%2).
Restore the database alone? The server&apos;s attachments are kept beside the copy of the server&apos;s rows, not with the restored ones.</source>
        <translation>%1と同じフォルダーに添付ファイルのコピー（%2）がありません。
データベースだけを復元しますか？サーバーの添付ファイルは、復元した行ではなく、サーバーの行のコピーと同じ場所に保管されます。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nothing was restored.
The server&apos;s attachments cannot be read: %1</source>
        <translation>何も復元されませんでした。
サーバーの添付ファイルを読み込めません：%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Replace every row of the server database with the content of %1?
A copy of the server&apos;s rows is made first.</source>
        <translation>サーバーのデータベースのすべての行を%1の内容で置き換えますか？
先に、サーバーの行のコピーを作成します。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Restoring the server database…</source>
        <translation>サーバーのデータベースを復元しています…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Nothing was restored.
%1</source>
        <translation>何も復元されませんでした。
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server database was restored from %1.
Its rows as they were before are kept in %2.</source>
        <translation>サーバーのデータベースを%1から復元しました。
復元前の行は%2に保管されています。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Its attachments as they were before are kept in %1.</source>
        <translation>復元前の添付ファイルは%1に保管されています。</translation>
    </message>
</context>
<context>
    <name>ServerConfig</name>
    <message>
        <location filename="../src/app/ServerConfig.cpp" line="+33"/>
        <source>The connection string cannot be read: %1</source>
        <translation>接続文字列を読み取れません：%1</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>The connection string must be one line.</source>
        <translation>接続文字列は1行で指定してください。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A password is not written into TESK.ini.</source>
        <translation>パスワードはTESK.iniに書き込まれません。</translation>
    </message>
    <message>
        <location line="+189"/>
        <source>(a connection string that cannot be read)</source>
        <translation>（読み取れない接続文字列）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(not shown without the PostgreSQL client library)</source>
        <translation>（PostgreSQLクライアントライブラリがないため表示できません）</translation>
    </message>
</context>
<context>
    <name>ServerCopy</name>
    <message>
        <location filename="../src/exchange/ServerCopy.cpp" line="+72"/>
        <source>no value, where the key belongs</source>
        <translation>キーが必要な箇所の空の値</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>binary data (%1 bytes)</source>
        <translation>バイナリデータ（%1バイト）</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the number %1, where a whole number belongs</source>
        <translation>整数が必要な箇所の数値%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the text &quot;%1&quot;, where a whole number belongs</source>
        <translation>整数が必要な箇所のテキスト「%1」</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>text that is not valid UTF-8 or holds a NUL character</source>
        <translation>有効なUTF-8でないか、NUL文字を含むテキスト</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&quot;%1&quot;, which is not a date (year-month-day)</source>
        <translation>日付（年-月-日）ではない「%1」</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&quot;%1&quot;, which is not a date and time</source>
        <translation>日時ではない「%1」</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>(none)</source>
        <translation>（なし）</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>No database file and server database are open.</source>
        <translation>データベースファイルもサーバーのデータベースも開かれていません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tables could not be made on the server: %1</source>
        <translation>サーバーにテーブルを作成できませんでした：%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+134"/>
        <location line="+46"/>
        <source>The table %1 of the file cannot be read: %2</source>
        <translation>ファイルのテーブル%1を読み込めません：%2</translation>
    </message>
    <message>
        <location line="-169"/>
        <location line="+8"/>
        <source>The server refused to start the copy: %1</source>
        <translation>サーバーがコピーの開始を拒否しました：%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The server did not store the rows: %1</source>
        <translation>サーバーが行を保存しませんでした：%1</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>The server&apos;s table %1 cannot be read: %2</source>
        <translation>サーバーのテーブル%1を読み込めません：%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The server database already holds 1 board. An inventory is copied only into a database without boards.</source>
        <translation>サーバーのデータベースには既に基板が1件あります。在庫データは、基板のないデータベースにのみコピーできます。</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>The server database already holds %n boards. An inventory is copied only into a database without boards.</source>
        <translation>
            <numerusform>サーバーのデータベースには既に基板が%n件あります。在庫データは、基板のないデータベースにのみコピーできます。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The server database already holds rows in %1. An inventory is copied only into an empty database.</source>
        <translation>サーバーのデータベースの%1には既に行があります。在庫データは空のデータベースにのみコピーできます。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The server&apos;s rows of %1 could not be removed: %2</source>
        <translation>サーバーの%1の行を削除できませんでした：%2</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The row of %1 with ID %2 holds in %3 %4, which the server&apos;s column does not take.</source>
        <translation>%1のID %2の行は、%3に%4を含んでおり、サーバーの列はこれを受け付けません。</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The server refused the rows of %1: %2</source>
        <translation>サーバーが%1の行を拒否しました：%2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The key of %1 could not be moved past the copied rows: %2</source>
        <translation>%1のキーを、コピーした行より後に進められませんでした：%2</translation>
    </message>
</context>
<context>
    <name>ServerWaitBox</name>
    <message>
        <location filename="../src/widgets/ServerWait.cpp" line="+45"/>
        <location line="+3"/>
        <source>Waiting for the server…</source>
        <translation>サーバーを待っています…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>SharedInventoryDlg</name>
    <message>
        <location filename="../src/app/SharedInventoryDlg.cpp" line="+35"/>
        <source>Shared inventory</source>
        <translation>在庫の共有</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The &quot;server&quot; line of %1 is not shown here.
%2
OK replaces it with the server of this form.</source>
        <translation>%1の「server」行はここには表示されません。
%2
「OK」を押すと、このフォームのサーバーで置き換えます。</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Enter the database&apos;s name.</source>
        <translation>データベース名を入力してください。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The port is a number from 1 to 65535.</source>
        <translation>ポートには1～65535の数値を指定してください。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Connected to %1.</source>
        <translation>%1に接続しました。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Can&apos;t connect to %1:
%2</source>
        <translation>%1に接続できません：
%2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The password could not be saved.
%1</source>
        <translation>パスワードを保存できませんでした。
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+10"/>
        <source>TESK.ini could not be written.
%1</source>
        <translation>TESK.iniに書き込めませんでした。
%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>TESK uses the new database from its next start on. Restart TESK now?</source>
        <translation>TESKは次回の起動時から新しいデータベースを使用します。今すぐTESKを再起動しますか？</translation>
    </message>
</context>
<context>
    <name>SharedInventoryLayout</name>
    <message>
        <location filename="../src/app/SharedInventoryLayout.ui" line="+8"/>
        <source>Host</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Database</source>
        <translation>DB名</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>SSL mode</source>
        <translation>SSLモード</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Read from a standby when there is one</source>
        <translation>可能ならスタンバイから読み込む</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Test connection</source>
        <translation>接続テスト</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use this computer&apos;s file</source>
        <translation>このPCのファイルを使用</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy this inventory to the server…</source>
        <translation>この在庫データをサーバーにコピー…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <location filename="../src/app/SingleInstance.cpp" line="+144"/>
        <source>TESK is already running on this file (by user %1, process %2).</source>
        <translation>TESKは既にこのファイルで実行中です（ユーザー%1、プロセス%2）。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>TESK is already running on this file.</source>
        <translation>TESKは既にこのファイルで実行中です。</translation>
    </message>
</context>
<context>
    <name>SqlArray</name>
    <message>
        <location filename="../src/inventory/PcbTreeCommands.cpp" line="+5"/>
        <location filename="../src/reference/RefGrid.cpp" line="-12"/>
        <location filename="../src/widgets/SqlArray.cpp" line="+295"/>
        <source>Can&apos;t delete record.</source>
        <translation>レコードを削除できません。</translation>
    </message>
    <message>
        <location line="-32"/>
        <location filename="../src/reference/RefWrites.cpp" line="+7"/>
        <location filename="../src/widgets/SqlArray.cpp" line="-14"/>
        <source>Can&apos;t update record.</source>
        <translation>レコードを更新できません。</translation>
    </message>
    <message>
        <location filename="../src/widgets/SqlArray.cpp" line="-224"/>
        <source>record</source>
        <translation>レコード</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Insert %s</source>
        <translation>%sを挿入</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Can&apos;t read records.</source>
        <translation>レコードを読み込めません。</translation>
    </message>
    <message>
        <location filename="../src/inventory/PcbTreeCommands.cpp" line="-57"/>
        <location line="+29"/>
        <location filename="../src/widgets/SqlArray.cpp" line="+97"/>
        <source>Can&apos;t insert record.</source>
        <translation>レコードを挿入できません。</translation>
    </message>
    <message>
        <location filename="../src/widgets/SqlArray.cpp" line="+33"/>
        <source>This record no longer exists.</source>
        <translation>このレコードはもう存在しません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This record was changed by another program since you opened it.</source>
        <translation>このレコードは、開いた後に他のプログラムによって変更されました。</translation>
    </message>
</context>
<context>
    <name>StatisticsDlg</name>
    <message>
        <location filename="../src/statistics/StatisticsDlg.cpp" line="+65"/>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Save as PNG…</source>
        <translation>PNGとして保存…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location line="+55"/>
        <location line="+35"/>
        <source>Can&apos;t read %1.</source>
        <translation>%1を読み込めません。</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Boards: %1     Open actions: %2     Not tested for more than a year, or never: %3</source>
        <translation>基板：%1     未完了の処置：%2     1年以上テストなし（未テストを含む）：%3</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Can&apos;t read the figures.</source>
        <translation>集計値を読み込めません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No boards yet</source>
        <translation>基板はまだありません</translation>
    </message>
    <message>
        <location line="-68"/>
        <location line="+88"/>
        <source>Boards by state</source>
        <translation>状態別の基板</translation>
    </message>
    <message>
        <location line="-87"/>
        <location line="+106"/>
        <source>Boards by type</source>
        <translation>種類別の基板</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>Manufacturers</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Entries per month</source>
        <translation>月別の記録</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 (%2)</source>
        <comment>a button&apos;s caption and the chart it saves</comment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>The %1 manufacturers with most boards</source>
        <translation>基板の多いメーカー上位%1社</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Boards</source>
        <translation>基板</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Entries per month, %1 to %2</source>
        <translation>月別の記録（%1～%2）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Analyses</source>
        <translation>診断</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Actions</source>
        <translation>処置</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Save chart</source>
        <translation>グラフの保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG images (*.png)</source>
        <translation>PNG画像 (*.png)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t save the chart as %1.</source>
        <translation>グラフを%1として保存できません。</translation>
    </message>
</context>
<context>
    <name>StocktakeDlg</name>
    <message>
        <location filename="../src/inventory/StocktakeDlg.cpp" line="+24"/>
        <source>Undo last</source>
        <translation>直前を取り消し</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+16"/>
        <source>Stocktake</source>
        <translation>棚卸し</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Can&apos;t read the locations.</source>
        <translation>保管場所を読み込めません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Location</source>
        <translation>保管場所</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Tag</source>
        <translation>タグ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Board</source>
        <translation>基板</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Old location</source>
        <translation>元の保管場所</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>put back</source>
        <translation>元に戻しました</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>moved</source>
        <translation>移動しました</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>already here</source>
        <translation>既にここにあります</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no board has this tag</source>
        <translation>このタグの基板はありません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>several boards have this tag: not moved</source>
        <translation>このタグの基板が複数あります：移動していません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>board removed meanwhile</source>
        <translation>途中で基板が削除されました</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>board changed meanwhile: not moved</source>
        <translation>途中で基板が変更されました：移動していません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not moved: the database failed</source>
        <translation>移動していません：データベースエラー</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+19"/>
        <source>Can&apos;t update record.</source>
        <translation>レコードを更新できません。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Can&apos;t read records.</source>
        <translation>レコードを読み込めません。</translation>
    </message>
</context>
<context>
    <name>TESK</name>
    <message>
        <location filename="../src/app/Modules.cpp" line="+18"/>
        <source>The window &quot;%1&quot; cannot be opened: %2
Install TESK again with all its files.</source>
        <translation>ウィンドウ「%1」を開けません：%2
すべてのファイルを含めてTESKを再インストールしてください。</translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="+77"/>
        <source>Can&apos;t create or open database file
</source>
        <translation>データベースファイルを作成することも開くこともできません
</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>%1 held another program&apos;s tables and no TESK inventory. TESK added its own tables to it and left the others as they were; the file as it was is kept in %2.</source>
        <translation>%1には他のプログラムのテーブルがあり、TESKの在庫データはありませんでした。TESKは独自のテーブルを追加し、他のテーブルはそのまま残しました。元のファイルは%2に保管されています。</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Can&apos;t open the database on the server %1: %2</source>
        <translation>サーバー%1のデータベースを開けません：%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
To use this computer&apos;s file instead, take the &quot;server&quot; line out of %1.
</source>
        <translation>
代わりにこのPCのファイルを使用するには、%1から「server」行を削除してください。
</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>

Choose another server, or this computer&apos;s file?</source>
        <translation>

別のサーバーまたはこのPCのファイルを選択しますか？</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Can&apos;t read %1
</source>
        <translation>%1を読み込めません
</translation>
    </message>
    <message>
        <location filename="../src/app/TESK.cpp" line="+63"/>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manufacturers</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Games</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Locations</source>
        <translation>保管場所</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Origins</source>
        <translation>入手先</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import games…</source>
        <translation>ゲームのインポート…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export inventory…</source>
        <translation>在庫データのエクスポート…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back up database…</source>
        <translation>データベースのバックアップ…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restore from backup…</source>
        <translation>バックアップから復元…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Shared inventory…</source>
        <translation>在庫の共有…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PCB</source>
        <translation>PCB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PCB list</source>
        <translation>PCB一覧</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find board…</source>
        <translation>基板の検索…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stocktake…</source>
        <translation>棚卸し…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search notes…</source>
        <translation>メモの検索…</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default values</source>
        <translation>既定値</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PCB Faults</source>
        <translation>PCBの故障</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PCB States</source>
        <translation>PCBの状態</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PCB Types</source>
        <translation>PCBの種類</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language…</source>
        <translation>言語…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>?</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit TESK ?</source>
        <translation>TESKを終了しますか？</translation>
    </message>
</context>
<context>
    <name>UnscannedDlg</name>
    <message>
        <location filename="../src/inventory/StocktakeDlg.cpp" line="+17"/>
        <source>Export list…</source>
        <translation>リストのエクスポート…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not scanned at %1</source>
        <translation>%1で未スキャンの基板</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every board stored at %1 was scanned.</source>
        <translation>%1に保管されているすべての基板をスキャンしました。</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n boards stored at %1 were not scanned:</source>
        <translation>
            <numerusform>%1に保管されている基板のうち、%n件がスキャンされていません：</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Board</source>
        <translation>基板</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tag</source>
        <translation>タグ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>ValueCtrl</name>
    <message>
        <location filename="../src/widgets/DropList.cpp" line="+120"/>
        <location filename="../src/widgets/EditDate.cpp" line="-282"/>
        <source>Null value not allowed.</source>
        <translation>空の値は入力できません。</translation>
    </message>
    <message>
        <location filename="../src/widgets/EditDate.cpp" line="+5"/>
        <source>Invalid date !</source>
        <translation>無効な日付です！</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid time !</source>
        <translation>無効な時刻です！</translation>
    </message>
</context>
</TS>
