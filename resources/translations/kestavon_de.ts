<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CheckWindow</name>
    <message>
        <source>%1, entry %2</source>
        <translation>%1, Eintrag %2</translation>
    </message>
    <message>
        <source>Take Out the Missions the Folder Lacks</source>
        <translation>Fehlende Missionen entfernen</translation>
    </message>
    <message>
        <source>Keep the First 19 Pilots</source>
        <translation>Die ersten 19 Piloten behalten</translation>
    </message>
    <message>
        <source>Keep the First 51 Missions</source>
        <translation>Die ersten 51 Missionen behalten</translation>
    </message>
    <message>
        <source>Use the Letters the File Stores</source>
        <translation>Die Buchstaben der Datei verwenden</translation>
    </message>
    <message>
        <source>Mend</source>
        <translation>Beheben</translation>
    </message>
    <message>
        <source>Check Campaign</source>
        <translation>Kampagne prüfen</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Problems found</source>
        <translation>Gefundene Probleme</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The simulator cannot get past it</source>
        <translation>Daran kommt der Simulator nicht vorbei</translation>
    </message>
    <message>
        <source>Most likely a slip</source>
        <translation>Wahrscheinlich ein Versehen</translation>
    </message>
    <message>
        <source>No problems: the simulator reads this campaign as it stands.</source>
        <translation>Keine Probleme: Der Simulator liest diese Kampagne so, wie sie ist.</translation>
    </message>
    <message>
        <source>Problems found: %1, of which the simulator cannot get past %2.</source>
        <translation>Gefundene Probleme: %1, davon solche, an denen der Simulator nicht vorbeikommt: %2.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Writes a campaign file for the simulator from the values entered in its window.

  CAMPAIGN.cmg         open this campaign file at start
  --language CODE      show the windows in this language: %1.
                       Without it the windows follow the system&apos;s language,
                       and are in English for any other.
</source>
        <translation>Schreibt eine Kampagnendatei für den Simulator aus den Werten im Programmfenster.

  KAMPAGNE.cmg         diese Kampagnendatei beim Start öffnen
  --language CODE      Sprache der Fenster: %1.
                       Ohne die Option folgen die Fenster der Systemsprache,
                       für jede andere Sprache sind sie englisch.
</translation>
    </message>
    <message>
        <source>  --code-page NUMBER   store the campaign&apos;s text in this Windows code page:
                       %1. Without it the code page
                       follows the locale (LC_ALL, LC_CTYPE or LANG) as Wine
                       picks it: 1251 for Russian, 1250 for Polish, 1252 for
                       English and most Western European languages.
</source>
        <translation>  --code-page NUMMER   den Text der Kampagne in dieser Windows-Codepage
                       speichern: %1. Ohne die Option
                       folgt die Codepage dem Gebietsschema (LC_ALL, LC_CTYPE
                       oder LANG), wie Wine sie wählt: 1251 für Russisch,
                       1250 für Polnisch, 1252 für Englisch und die meisten
                       westeuropäischen Sprachen.
</translation>
    </message>
    <message>
        <source>  -h, --help           show this text
</source>
        <translation>  -h, --help           diesen Text zeigen
</translation>
    </message>
    <message>
        <source>On Windows, Kestavon stores text in the code page Windows is set to; --code-page is for other systems.</source>
        <translation>Unter Windows speichert Kestavon den Text in der Codepage, auf die Windows eingestellt ist; --code-page ist für andere Systeme.</translation>
    </message>
    <message>
        <source>Kestavon writes the code pages %1.</source>
        <translation>Kestavon schreibt die Codepages %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a code page number. </source>
        <translation>„%1“ ist keine Codepage-Nummer. </translation>
    </message>
    <message>
        <source>Kestavon cannot write code page %1, which stores characters in two bytes. </source>
        <translation>Kestavon kann die Codepage %1 nicht schreiben, die Zeichen in zwei Bytes speichert. </translation>
    </message>
    <message>
        <source>Kestavon cannot write code page %1. </source>
        <translation>Kestavon kann die Codepage %1 nicht schreiben. </translation>
    </message>
    <message>
        <source>--code-page needs the number of a code page, for example --code-page 1251.</source>
        <translation>--code-page braucht die Nummer einer Codepage, zum Beispiel --code-page 1251.</translation>
    </message>
    <message>
        <source>--language needs the code of a language, for example --language ru.</source>
        <translation>--language braucht den Code einer Sprache, zum Beispiel --language ru.</translation>
    </message>
    <message>
        <source>Kestavon has no translation into &quot;%1&quot;. Its windows speak the languages %2.</source>
        <translation>Kestavon hat keine Übersetzung in „%1“. Seine Fenster sprechen die Sprachen %2.</translation>
    </message>
    <message>
        <source>Kestavon has no option %1; kestavon --help lists its options.</source>
        <translation>Kestavon hat keine Option %1; kestavon --help zeigt seine Optionen.</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Mission names are not checked: no missions folder is known. Name one with --missions FOLDER.</source>
        <translation>Missionsnamen werden nicht geprüft: Kein Missionsordner ist bekannt. Nennen Sie einen mit --missions ORDNER.</translation>
    </message>
    <message>
        <source>The missions folder %1 cannot be read: %2.</source>
        <translation>Der Missionsordner %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>       kestavon --check PATH... [--missions FOLDER]
</source>
        <translation>        kestavon --check PFAD... [--missions ORDNER]
</translation>
    </message>
    <message>
        <source>  --check PATH...      check these campaign files, or every .cmg file in a
                       folder, without opening the window: a line per
                       problem, and the status 0 when there is none, 1 when
                       there are, 2 when a file cannot be read
  --missions FOLDER    with --check: the missions folder that mission names
                       are checked against; without it, the one the window
                       remembers
</source>
        <translation>  --check PFAD...      diese Kampagnendateien oder alle .cmg-Dateien eines
                       Ordners prüfen, ohne das Fenster zu öffnen: eine Zeile
                       je Problem; Status 0 ohne Probleme, 1 mit Problemen,
                       2, wenn eine Datei nicht gelesen werden kann
  --missions ORDNER    mit --check: der Missionsordner, gegen den die
                       Missionsnamen geprüft werden; ohne ihn der, den sich
                       das Fenster merkt
</translation>
    </message>
    <message>
        <source>--missions needs the missions folder, for example --missions Missions.</source>
        <translation>--missions braucht den Missionsordner, zum Beispiel --missions Missions.</translation>
    </message>
    <message>
        <source>--check needs campaign files or a folder of them, for example --check Campaigns.</source>
        <translation>--check braucht Kampagnendateien oder einen Ordner damit, zum Beispiel --check Campaigns.</translation>
    </message>
    <message>
        <source>--missions goes with --check: it names the missions folder that mission names are checked against.</source>
        <translation>--missions gehört zu --check: Es nennt den Missionsordner, gegen den die Missionsnamen geprüft werden.</translation>
    </message>
    <message>
        <source>Usage: kestavon [--language CODE] [--campaigns FOLDER] [CAMPAIGN.cmg]
</source>
        <translation>Aufruf: kestavon [--language CODE] [--campaigns ORDNER] [KAMPAGNE.cmg]
</translation>
    </message>
    <message>
        <source>Usage: kestavon [--language CODE] [--campaigns FOLDER] [--code-page NUMBER] [CAMPAIGN.cmg]
</source>
        <translation>Aufruf: kestavon [--language CODE] [--campaigns ORDNER] [--code-page NUMMER] [KAMPAGNE.cmg]
</translation>
    </message>
    <message>
        <source>  --campaigns FOLDER   write campaign files into this folder and open them from it,
                       for this run only; the folder is not remembered. Without
                       it Kestavon uses the folder chosen with Main &gt; Campaigns
                       Folder..., else the Campaigns folder beside the program.
</source>
        <translation>  --campaigns ORDNER   Kampagnendateien in diesen Ordner schreiben und aus ihm
                       öffnen, nur bei diesem Start; der Ordner wird nicht
                       gemerkt. Ohne die Option nimmt Kestavon den unter Datei &gt;
                       Kampagnenordner... gewählten Ordner, sonst den Ordner
                       Campaigns neben dem Programm.
</translation>
    </message>
    <message>
        <source>--campaigns needs the folder to write campaign files into, for example --campaigns Campaigns.</source>
        <translation>--campaigns braucht den Ordner, in den Kampagnendateien geschrieben werden, zum Beispiel --campaigns Campaigns.</translation>
    </message>
</context>
<context>
    <name>DocumentOpener</name>
    <message>
        <source>no program on this computer can open it</source>
        <translation>auf diesem Computer gibt es kein passendes Programm</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>unter diesem Pfad ist nichts vorhanden</translation>
    </message>
    <message>
        <source>Windows did not allow it to be opened</source>
        <translation>Windows hat das Öffnen nicht erlaubt</translation>
    </message>
    <message>
        <source>xdg-open, which opens documents on this desktop, did not understand the request</source>
        <translation>xdg-open, das auf diesem Desktop Dokumente öffnet, hat die Anfrage nicht verstanden</translation>
    </message>
    <message>
        <source>Windows could not open it (error %1)</source>
        <translation>das Öffnen ist unter Windows fehlgeschlagen (Fehler %1)</translation>
    </message>
    <message>
        <source>xdg-open, which opens documents on this desktop, stopped unexpectedly</source>
        <translation>xdg-open, das auf diesem Desktop Dokumente öffnet, wurde unerwartet beendet</translation>
    </message>
    <message>
        <source>xdg-open, which opens documents on this desktop, failed with code %1</source>
        <translation>xdg-open, das auf diesem Desktop Dokumente öffnet, ist mit Code %1 gescheitert</translation>
    </message>
    <message>
        <source>xdg-open, with which this desktop opens documents, is not installed</source>
        <translation>xdg-open, mit dem dieser Desktop Dokumente öffnet, ist nicht installiert</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>the first character was kept</source>
        <translation>das erste Zeichen wurde behalten</translation>
    </message>
    <message>
        <source>the first %1 characters were kept</source>
        <translation>die ersten %1 Zeichen wurden behalten</translation>
    </message>
    <message>
        <source>These values in %1 are longer than their boxes hold and were cut to fit:
%2</source>
        <translation>Diese Werte in %1 sind länger, als ihre Felder fassen, und wurden gekürzt:
%2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;, of which %3.</source>
        <translation>%1 „%2“, davon %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2 is &quot;%3&quot;, which its box does not offer; nothing is chosen.</source>
        <translation>„%1“ in %2 ist „%3“, was sein Feld nicht anbietet; nichts ist gewählt.</translation>
    </message>
    <message>
        <source>Please read the README thouroghly!</source>
        <translation>Bitte lesen Sie die Anleitung gründlich!</translation>
    </message>
    <message>
        <source>The player&apos;s guide %1 cannot be opened: %2.</source>
        <translation>Die Spieleranleitung %1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Open Campaign</source>
        <translation>Kampagne öffnen</translation>
    </message>
    <message>
        <source>Campaign files (*.cmg)</source>
        <translation>Kampagnendateien (*.cmg)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last of several files</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Kestavon opens one campaign file at a time; only %1 was opened, not %2.</source>
        <translation>Kestavon öffnet nur eine Kampagnendatei auf einmal; geöffnet wurde nur %1, nicht %2.</translation>
    </message>
    <message>
        <source>Kestavon opens one campaign file at a time; none was opened: %1 could not be opened, and %2 was not tried.</source>
        <translation>Kestavon öffnet nur eine Kampagnendatei auf einmal; keine wurde geöffnet: %1 ließ sich nicht öffnen, und %2 wurde nicht versucht.</translation>
    </message>
    <message>
        <source>Kestavon opens one campaign file at a time; none was opened: %1 could not be opened, and %2 were not tried.</source>
        <translation>Kestavon öffnet nur eine Kampagnendatei auf einmal; keine wurde geöffnet: %1 ließ sich nicht öffnen, und %2 wurden nicht versucht.</translation>
    </message>
    <message>
        <source>it is not in the folder %1</source>
        <translation>sie liegt nicht im Ordner %1</translation>
    </message>
    <message>
        <source>it is in neither the folder %1 nor the folder %2</source>
        <translation>sie liegt weder im Ordner %1 noch im Ordner %2</translation>
    </message>
    <message>
        <source>Add Mission Files</source>
        <translation>Missionsdateien hinzufügen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Missions &amp;Folder</source>
        <translation>Missions&amp;ordner</translation>
    </message>
    <message>
        <source>The missions folder %1 cannot be read (%2), so the mission list is not checked against it until it can be.</source>
        <translation>Der Missionsordner %1 kann nicht gelesen werden (%2), daher wird die Missionsliste nicht mit ihm abgeglichen, bis das wieder geht.</translation>
    </message>
    <message>
        <source>The missions folder %1 cannot be opened: %2.</source>
        <translation>Der Missionsordner %1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The campaign file %1 is no longer there, so it was taken off Open Recent.</source>
        <translation>Die Kampagnendatei %1 ist nicht mehr vorhanden und wurde daher aus „Zuletzt geöffnet“ entfernt.</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no missions folder</comment>
        <translation>keiner</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>This file name is longer than the %1 characters a mission filename may have, so it was not added to the list:</source>
        <translation>Dieser Dateiname ist länger als die %1 Zeichen, die ein Missionsdateiname haben darf, und wurde daher nicht in die Liste aufgenommen:</translation>
    </message>
    <message>
        <source>These file names are longer than the %1 characters a mission filename may have, so they were not added to the list:</source>
        <translation>Diese Dateinamen sind länger als die %1 Zeichen, die ein Missionsdateiname haben darf, und wurden daher nicht in die Liste aufgenommen:</translation>
    </message>
    <message>
        <source>%1, not in the missions folder</source>
        <translation>%1, nicht im Missionsordner</translation>
    </message>
    <message>
        <source>%1 is not in the missions folder %2</source>
        <translation>%1 ist nicht im Missionsordner %2</translation>
    </message>
    <message>
        <source>Kestavon could not remember your folders and recent campaigns for next time: its settings file %1 cannot be written. Everything else works as before.</source>
        <translation>Kestavon konnte sich Ihre Ordner und zuletzt geöffneten Kampagnen nicht für das nächste Mal merken: Seine Einstellungsdatei %1 kann nicht geschrieben werden. Alles andere funktioniert wie bisher.</translation>
    </message>
    <message>
        <source>The campaign in this window has changes that are not yet written to a campaign file. Discard the changes?</source>
        <translation>Die Kampagne in diesem Fenster hat Änderungen, die noch nicht in eine Kampagnendatei geschrieben sind. Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Pilot list</source>
        <translation>Pilotenliste</translation>
    </message>
    <message>
        <source>You must enter a player name!</source>
        <translation>Sie müssen einen Pilotennamen eingeben!</translation>
    </message>
    <message>
        <source>Mission list</source>
        <translation>Missionsliste</translation>
    </message>
    <message>
        <source>You must enter a mission filename!</source>
        <translation>Sie müssen einen Missionsdateinamen eingeben!</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open Campaign...</source>
        <translation>&amp;Kampagne öffnen...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Generate Campaign</source>
        <translation>Kampagne &amp;erstellen</translation>
    </message>
    <message>
        <source>Add &amp;Mission Files...</source>
        <translation>&amp;Missionsdateien hinzufügen...</translation>
    </message>
    <message>
        <source>Forget Missions Fol&amp;der</source>
        <translation>Missionsordner &amp;vergessen</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Program &amp;Information</source>
        <translation>&amp;Programminformationen</translation>
    </message>
    <message>
        <source>&amp;View Readme...</source>
        <translation>&amp;Anleitung lesen...</translation>
    </message>
    <message>
        <source>Show Player Variables</source>
        <translation>Spieler zeigen</translation>
    </message>
    <message>
        <source>Hide Player Variables</source>
        <translation>Spieler ausblenden</translation>
    </message>
    <message>
        <source>Show Campaign Missions</source>
        <translation>Missionen zeigen</translation>
    </message>
    <message>
        <source>Hide Campaign Missions</source>
        <translation>Missionen ausblenden</translation>
    </message>
    <message>
        <source>General Variables</source>
        <translation>Allgemeine Angaben</translation>
    </message>
    <message>
        <source>Campaign Name:</source>
        <translation>Kampagne:</translation>
    </message>
    <message>
        <source>Next Campaign:</source>
        <translation>Folgekampagne:</translation>
    </message>
    <message>
        <source>Allegiance:</source>
        <translation>Seite:</translation>
    </message>
    <message>
        <source>Campaign Missions</source>
        <translation>Kampagnenmissionen</translation>
    </message>
    <message>
        <source>Mission Filename:</source>
        <translation>Missionsdatei:</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Player Variables</source>
        <translation>Spielerangaben</translation>
    </message>
    <message>
        <source>Player Aircraft:</source>
        <translation>Flugzeug:</translation>
    </message>
    <message>
        <source>Skill:</source>
        <translation>Können:</translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation>Pilotenname:</translation>
    </message>
    <message>
        <source>Save As:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <translation>Ihr Name:</translation>
    </message>
    <message>
        <source>Generate Campaign</source>
        <translation>Kampagne erstellen</translation>
    </message>
    <message>
        <source>Exit Kestavon</source>
        <translation>Kestavon beenden</translation>
    </message>
    <message>
        <source>(not in missions folder)</source>
        <translation>(nicht im Missionsordner)</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <comment>the missions folder</comment>
        <translation>er existiert nicht</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <comment>the missions folder</comment>
        <translation>das ist kein Ordner</translation>
    </message>
    <message>
        <source>you may not read it</source>
        <comment>the missions folder</comment>
        <translation>Sie dürfen ihn nicht lesen</translation>
    </message>
    <message>
        <source>the system says: &quot;%1&quot;</source>
        <translation>das System meldet: „%1“</translation>
    </message>
    <message>
        <source>Chec&amp;k Campaign...</source>
        <translation>Kampagne p&amp;rüfen...</translation>
    </message>
    <message>
        <source>The draft of unwritten work %1 that Kestavon kept is damaged and cannot be restored; it was removed.</source>
        <translation>Der Entwurf der noch nicht geschriebenen Arbeit %1, den Kestavon aufbewahrt hat, ist beschädigt und kann nicht wiederhergestellt werden; er wurde entfernt.</translation>
    </message>
    <message>
        <source>The draft of unwritten work %1 was kept by a newer version of Kestavon, which this version cannot read; it is left as it is.</source>
        <translation>Der Entwurf der noch nicht geschriebenen Arbeit %1 stammt von einer neueren Version von Kestavon, die diese Version nicht lesen kann; er bleibt, wie er ist.</translation>
    </message>
    <message>
        <source>The draft of unwritten work %1 is not a file, so it cannot be restored; it is left as it is.</source>
        <translation>Der Entwurf der noch nicht geschriebenen Arbeit %1 ist keine Datei und kann daher nicht wiederhergestellt werden; er bleibt, wie er ist.</translation>
    </message>
    <message>
        <source>The draft of unwritten work %1 cannot be read (the system says: &quot;%2&quot;); it is left as it is.</source>
        <translation>Der Entwurf der noch nicht geschriebenen Arbeit %1 kann nicht gelesen werden (das System meldet: „%2“); er bleibt, wie er ist.</translation>
    </message>
    <message>
        <source>Kestavon cannot keep a draft of the work in its window: its folder %1 cannot be made or written. Work not yet written to a campaign file cannot be given back if Kestavon ends unexpectedly; everything else works as before.</source>
        <translation>Kestavon kann keinen Entwurf der Arbeit in seinem Fenster aufbewahren: sein Ordner %1 kann nicht angelegt oder beschrieben werden. Arbeit, die noch nicht in eine Kampagnendatei geschrieben ist, kann nicht zurückgegeben werden, wenn Kestavon unerwartet endet; alles andere funktioniert wie bisher.</translation>
    </message>
    <message>
        <source>Kestavon cannot keep a draft of the work in its window in %1 (the system says: &quot;%2&quot;). Work not yet written to a campaign file cannot be given back if Kestavon ends unexpectedly; everything else works as before.</source>
        <translation>Kestavon kann keinen Entwurf der Arbeit in seinem Fenster in %1 aufbewahren (das System meldet: „%2“). Arbeit, die noch nicht in eine Kampagnendatei geschrieben ist, kann nicht zurückgegeben werden, wenn Kestavon unerwartet endet; alles andere funktioniert wie bisher.</translation>
    </message>
    <message>
        <source>a campaign without a name</source>
        <translation>eine Kampagne ohne Namen</translation>
    </message>
    <message>
        <source>the campaign &quot;%1&quot;</source>
        <translation>die Kampagne „%1“</translation>
    </message>
    <message>
        <source>%1, from the file %2</source>
        <translation>%1, aus der Datei %2</translation>
    </message>
    <message>
        <source>The last time Kestavon ran, it ended on %1 at %2 before the work in its window was written to a campaign file. It kept a draft of that work: %3. Restore it?</source>
        <translation>Als Kestavon zuletzt lief, endete es am %1 um %2, bevor die Arbeit in seinem Fenster in eine Kampagnendatei geschrieben war. Es hat einen Entwurf dieser Arbeit aufbewahrt: %3. Wiederherstellen?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Add &apos;%1&apos;</source>
        <translation>„%1“ hinzufügen</translation>
    </message>
    <message>
        <source>Add &apos;%1&apos; to &apos;%2&apos;</source>
        <translation>„%1“ bis „%2“ hinzufügen</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos;</source>
        <translation>„%1“ entfernen</translation>
    </message>
    <message>
        <source>Move Up &apos;%1&apos;</source>
        <translation>„%1“ nach oben</translation>
    </message>
    <message>
        <source>Move Down &apos;%1&apos;</source>
        <translation>„%1“ nach unten</translation>
    </message>
    <message>
        <source>Rename &apos;%1&apos; to &apos;%2&apos;</source>
        <translation>„%1“ in „%2“ umbenennen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <source>Choose the Campaigns Folder</source>
        <translation>Kampagnenordner wählen</translation>
    </message>
    <message>
        <source>The Campaigns folder %1 cannot be opened: %2.</source>
        <translation>Der Kampagnenordner %1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The Campaigns folder named on the command line cannot be used: %1
Kestavon writes no campaign file until it can, and none anywhere else.</source>
        <translation>Der auf der Befehlszeile angegebene Kampagnenordner kann nicht verwendet werden: %1
Solange das so ist, schreibt Kestavon keine Kampagnendatei, auch nirgendwo anders.</translation>
    </message>
    <message>
        <source>The Campaigns folder you chose cannot be used: %1
Kestavon writes no campaign file until it can, and none anywhere else. To write elsewhere, choose another folder with %2.</source>
        <translation>Der gewählte Kampagnenordner kann nicht verwendet werden: %1
Solange das so ist, schreibt Kestavon keine Kampagnendatei, auch nirgendwo anders. Um anderswohin zu schreiben, wählen Sie einen anderen Ordner: %2.</translation>
    </message>
    <message>
        <source>&amp;Campaigns Folder...</source>
        <translation>K&amp;ampagnenordner...</translation>
    </message>
    <message>
        <source>Campaigns Folder &amp;in Use</source>
        <translation>Ver&amp;wendeter Kampagnenordner</translation>
    </message>
    <message>
        <source>&amp;Back to the Campaigns Folder beside the Program</source>
        <translation>Kampagnenordner neben dem &amp;Programm verwenden</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Wine</translation>
    </message>
    <message>
        <source>Wine: %1</source>
        <translation>Wine: %1</translation>
    </message>
    <message>
        <source>Steam: %1</source>
        <translation>Steam: %1</translation>
    </message>
    <message>
        <source>Bottles: %1</source>
        <translation>Bottles: %1</translation>
    </message>
    <message>
        <source>Lutris: %1</source>
        <translation>Lutris: %1</translation>
    </message>
    <message>
        <source>MMMM d, yyyy</source>
        <extracomment>A date format (d, dd, MMMM, yyyy) for the day in the sentence &quot;it ended on %1 at %2&quot;.</extracomment>
        <translation>d. MMMM yyyy</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Kestavon icon</source>
        <translation>Kestavon-Symbol</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Version %1.%2</translation>
    </message>
    <message>
        <source>Copyright %1 2000 %2</source>
        <translation>Copyright %1 2000 %2</translation>
    </message>
    <message>
        <source>About Kestavon...</source>
        <translation>Über Kestavon...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Kestavon</name>
    <message>
        <source>Campaign Name:</source>
        <translation>Kampagne:</translation>
    </message>
    <message>
        <source>campaign name</source>
        <translation>Kampagnenname</translation>
    </message>
    <message>
        <source>You must enter a campaign name!</source>
        <translation>Sie müssen einen Kampagnennamen eingeben!</translation>
    </message>
    <message>
        <source>Allegiance:</source>
        <translation>Seite:</translation>
    </message>
    <message>
        <source>allegiance code</source>
        <translation>Seitenkennung</translation>
    </message>
    <message>
        <source>You must enter an allegiance code!</source>
        <translation>Sie müssen eine Seitenkennung eingeben!</translation>
    </message>
    <message>
        <source>Next Campaign:</source>
        <translation>Folgekampagne:</translation>
    </message>
    <message>
        <source>next campaign</source>
        <translation>Folgekampagne</translation>
    </message>
    <message>
        <source>Player Aircraft:</source>
        <translation>Flugzeug:</translation>
    </message>
    <message>
        <source>player aircraft</source>
        <translation>Spielerflugzeug</translation>
    </message>
    <message>
        <source>You must enter a player aircraft!</source>
        <translation>Sie müssen ein Spielerflugzeug eingeben!</translation>
    </message>
    <message>
        <source>Skill:</source>
        <translation>Können:</translation>
    </message>
    <message>
        <source>skill</source>
        <translation>Können</translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation>Pilotenname:</translation>
    </message>
    <message>
        <source>pilot name</source>
        <translation>Pilotenname</translation>
    </message>
    <message>
        <source>Mission Filename:</source>
        <translation>Missionsdatei:</translation>
    </message>
    <message>
        <source>mission file name</source>
        <translation>Missionsdateiname</translation>
    </message>
    <message>
        <source>Save As:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>You must enter a file name!</source>
        <translation>Sie müssen einen Dateinamen eingeben!</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <translation>Ihr Name:</translation>
    </message>
    <message>
        <source>owner name</source>
        <translation>Name des Autors</translation>
    </message>
    <message>
        <source>Trouble encountered whe comleing the task.  Either caused by too many blank text fields or a tamped folder system.</source>
        <translation>Beim Ausführen der Aufgabe ist ein Problem aufgetreten. Ursache sind entweder leere Textfelder oder eine veränderte Ordnerstruktur.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds characters that the campaign file cannot store in %3: %4.</source>
        <translation>%1 „%2“ enthält Zeichen, die die Kampagnendatei in %3 nicht speichern kann: %4.</translation>
    </message>
    <message>
        <source> Your system&apos;s language uses code page %1, which Kestavon cannot write, so it writes %2.</source>
        <translation> Die Sprache Ihres Systems verwendet die Codepage %1, die Kestavon nicht schreiben kann; daher schreibt es %2.</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The campaign file stores its text in %1, which lacks some of the letters typed. These values will be stored with the closest letters it has:</source>
        <translation>Die Kampagnendatei speichert ihren Text in %1, dem einige der eingegebenen Buchstaben fehlen. Diese Werte werden mit den ähnlichsten vorhandenen Buchstaben gespeichert:</translation>
    </message>
    <message>
        <source>%1 as %2</source>
        <translation>%1 als %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; as &quot;%3&quot; (%4)</source>
        <translation>%1 „%2“ als „%3“ (%4)</translation>
    </message>
    <message>
        <source>Write the campaign with these letters?</source>
        <translation>Die Kampagne mit diesen Buchstaben speichern?</translation>
    </message>
    <message>
        <source> Replace it with the campaign in this window?</source>
        <translation> Durch die Kampagne in diesem Fenster ersetzen?</translation>
    </message>
    <message>
        <source>The campaign file %1 has been changed by another program since Kestavon opened or wrote it.</source>
        <translation>Die Kampagnendatei %1 wurde von einem anderen Programm geändert, seit Kestavon sie geöffnet oder geschrieben hat.</translation>
    </message>
    <message>
        <source>The file %1 already exists.</source>
        <translation>Die Datei %1 ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>The campaign file %1 already exists and holds another campaign.</source>
        <translation>Die Kampagnendatei %1 ist bereits vorhanden und enthält eine andere Kampagne.</translation>
    </message>
    <message>
        <source>The campaign file %1 already exists and holds the campaign &quot;%2&quot;.</source>
        <translation>Die Kampagnendatei %1 ist bereits vorhanden und enthält die Kampagne „%2“.</translation>
    </message>
    <message>
        <source>The file name cannot contain any of these characters: \ / : * ? &quot; &lt; &gt; |</source>
        <translation>Der Dateiname darf keines dieser Zeichen enthalten: \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>The file name cannot be a name that Windows reserves for a device (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9)!</source>
        <translation>Der Dateiname darf kein Name sein, den Windows für ein Gerät reserviert (CON, PRN, AUX, NUL, COM1 bis COM9, LPT1 bis LPT9)!</translation>
    </message>
    <message>
        <source>Only the first %1 pilot names are written to the campaign file!</source>
        <translation>Nur die ersten %1 Pilotennamen werden in die Kampagnendatei geschrieben!</translation>
    </message>
    <message>
        <source>Only the first %1 mission filenames are written to the campaign file!</source>
        <translation>Nur die ersten %1 Missionsdateinamen werden in die Kampagnendatei geschrieben!</translation>
    </message>
    <message>
        <source>It was copied from %1, keeping that file&apos;s comments and other lines; that file itself is unchanged.</source>
        <translation>Sie wurde aus %1 kopiert, samt den Kommentaren und übrigen Zeilen jener Datei; die Datei selbst bleibt unverändert.</translation>
    </message>
    <message>
        <source>The comments and other lines of %1, where it came from, were not copied: %2.</source>
        <translation>Die Kommentare und übrigen Zeilen der Ausgangsdatei %1 wurden nicht kopiert: %2.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>You new campaign is located at: %1</source>
        <translation>Ihre neue Kampagne befindet sich hier: %1</translation>
    </message>
    <message>
        <source>The campaign file %1 cannot be opened: %2.</source>
        <translation>Die Kampagnendatei %1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>sie ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>%1 is %3.</source>
        <translation>%1 ist %3.</translation>
    </message>
    <message>
        <source>it is %3</source>
        <translation>sie ist %3</translation>
    </message>
    <message>
        <source>%1 is read-only.</source>
        <translation>%1 ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>%1 is being written by another program; try again when it has finished.</source>
        <translation>%1 wird gerade von einem anderen Programm geschrieben; versuchen Sie es erneut, wenn es fertig ist.</translation>
    </message>
    <message>
        <source>%1 is stored as UTF-16 text, which this program can neither read nor update.</source>
        <translation>%1 ist als UTF-16-Text gespeichert, den dieses Programm weder lesen noch aktualisieren kann.</translation>
    </message>
    <message>
        <source>it is stored as UTF-16 text, which this program can neither read nor update</source>
        <translation>sie ist als UTF-16-Text gespeichert, den dieses Programm weder lesen noch aktualisieren kann</translation>
    </message>
    <message>
        <source>%1 is larger than %4, far more than any campaign file holds, so it is neither read nor updated.</source>
        <translation>%1 ist größer als %4, weit mehr als jede Kampagnendatei enthält, und wird daher weder gelesen noch aktualisiert.</translation>
    </message>
    <message>
        <source>it is larger than %4, far more than any campaign file holds, so it is neither read nor updated</source>
        <translation>sie ist größer als %4, weit mehr als jede Kampagnendatei enthält, und wird daher weder gelesen noch aktualisiert</translation>
    </message>
    <message>
        <source>%1 could not be written: %2 is in the way, a temporary file that a run of Kestavon by another user left behind when it stopped unexpectedly, and you may not use it. Delete %2, or ask that user or an administrator to, and try again.</source>
        <translation>%1 konnte nicht geschrieben werden: Im Weg ist %2, eine temporäre Datei, die ein unerwartet beendeter Lauf von Kestavon eines anderen Benutzers hinterlassen hat und die Sie nicht verwenden dürfen. Löschen Sie %2 oder bitten Sie diesen Benutzer oder einen Administrator darum, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2, where the program keeps its temporary copy of the file, is something it cannot use. Move %2 away and try again.</source>
        <translation>%1 konnte nicht geschrieben werden: %2, wo das Programm seine temporäre Kopie der Datei ablegt, kann es nicht verwenden. Verschieben Sie %2 und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 is a file, not the folder that campaign files are written into.</source>
        <translation>%1 ist eine Datei, nicht der Ordner, in den Kampagnendateien geschrieben werden.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>You may not write in the folder %1.</source>
        <translation>Sie dürfen im Ordner %1 nicht schreiben.</translation>
    </message>
    <message>
        <source>%1 could not be written: the system did not let the program write it or give it its permissions.</source>
        <translation>%1 konnte nicht geschrieben werden: Das System hat dem Programm nicht erlaubt, die Datei zu schreiben oder ihre Berechtigungen zu setzen.</translation>
    </message>
    <message>
        <source>The disk is full, so %1 could not be written.</source>
        <translation>Der Datenträger ist voll, daher konnte %1 nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Your share of the disk is used up, so %1 could not be written.</source>
        <translation>Ihr Speicherkontingent ist aufgebraucht, daher konnte %1 nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 would be larger than this system lets a file grow.</source>
        <translation>%1 würde größer, als dieses System eine Datei werden lässt.</translation>
    </message>
    <message>
        <source>%1 is on a disk that may only be read.</source>
        <translation>%1 liegt auf einem schreibgeschützten Datenträger.</translation>
    </message>
    <message>
        <source>The name of %1 is longer than its disk allows.</source>
        <translation>Der Name von %1 ist länger, als sein Datenträger erlaubt.</translation>
    </message>
    <message>
        <source>%1 is on a disk that cannot lock files, so it was not written: another program could have written it at the same time.</source>
        <translation>%1 liegt auf einem Datenträger, der keine Dateien sperren kann, und wurde daher nicht geschrieben: Ein anderes Programm hätte sie gleichzeitig schreiben können.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link that leads round in a circle.</source>
        <translation>%1 ist eine symbolische Verknüpfung, die im Kreis führt.</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads round in a circle</source>
        <translation>sie ist eine symbolische Verknüpfung, die im Kreis führt</translation>
    </message>
    <message>
        <source>You may not read %1.</source>
        <translation>Sie dürfen %1 nicht lesen.</translation>
    </message>
    <message>
        <source>you may not read it</source>
        <translation>Sie dürfen sie nicht lesen</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>sie ist nicht vorhanden</translation>
    </message>
    <message>
        <source>%1 could not be written: %5.</source>
        <translation>%1 konnte nicht geschrieben werden (das System meldet: „%5“).</translation>
    </message>
    <message>
        <source>%1 could not be read: %5.</source>
        <translation>%1 konnte nicht gelesen werden (das System meldet: „%5“).</translation>
    </message>
    <message>
        <source>it could not be read: %5</source>
        <translation>sie konnte nicht gelesen werden (das System meldet: „%5“)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>holds a line break</source>
        <translation>enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>holds a zero character</source>
        <translation>enthält ein Nullzeichen</translation>
    </message>
    <message>
        <source>holds a &quot;]&quot;</source>
        <translation>enthält ein „]“</translation>
    </message>
    <message>
        <source>holds a &quot;=&quot;</source>
        <translation>enthält ein „=“</translation>
    </message>
    <message>
        <source>starts with &quot;[&quot;, &quot;;&quot; or &quot;#&quot;</source>
        <translation>beginnt mit „[“, „;“ oder „#“</translation>
    </message>
    <message>
        <source>holds characters that the file cannot store</source>
        <translation>enthält Zeichen, die die Datei nicht speichern kann</translation>
    </message>
    <message>
        <source>cannot be stored</source>
        <translation>kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>section name</source>
        <translation>Abschnittsname</translation>
    </message>
    <message>
        <source>key name</source>
        <translation>Schlüsselname</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; %3.</source>
        <translation>Der Wert „%2“ (%1) %3.</translation>
    </message>
    <message>
        <source>it holds none of the keys of a campaign file</source>
        <translation>sie enthält keinen der Schlüssel einer Kampagnendatei</translation>
    </message>
    <message>
        <source>This mission file is not in the missions folder %1, so the simulator will not find it:</source>
        <translation>Diese Missionsdatei liegt nicht im Missionsordner %1, daher findet der Simulator sie nicht:</translation>
    </message>
    <message>
        <source>These mission files are not in the missions folder %1, so the simulator will not find them:</source>
        <translation>Diese Missionsdateien liegen nicht im Missionsordner %1, daher findet der Simulator sie nicht:</translation>
    </message>
    <message>
        <source>not a file but a folder</source>
        <translation>keine Datei, sondern ein Ordner</translation>
    </message>
    <message>
        <source>not a file but a named pipe</source>
        <translation>keine Datei, sondern eine benannte Pipe</translation>
    </message>
    <message>
        <source>not a file but a socket</source>
        <translation>keine Datei, sondern ein Socket</translation>
    </message>
    <message>
        <source>not a file but a device</source>
        <translation>keine Datei, sondern ein Gerät</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Mitteleuropa</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Kyrillisch</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>Westeuropa</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Baltisch</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source> The simulator reads the file in the code page Windows is set to, so the values must be in letters it holds.</source>
        <translation> Der Simulator liest die Datei in der Codepage, auf die Windows eingestellt ist; die Werte müssen daher aus Buchstaben bestehen, die sie enthält.</translation>
    </message>
    <message>
        <source> No code page that Kestavon writes holds them all.</source>
        <translation> Keine Codepage, in der Kestavon schreibt, enthält sie alle.</translation>
    </message>
    <message>
        <source> To store them, start Kestavon with --code-page %1, or in a locale whose language uses code page %1 (%2), such as %3, and run the simulator in that locale too.</source>
        <translation> Um sie zu speichern, starten Sie Kestavon mit --code-page %1 oder mit dem Gebietsschema einer Sprache, die die Codepage %1 (%2) verwendet, etwa %3, und starten Sie den Simulator mit demselben Gebietsschema.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; will be stored as &quot;%3&quot; (%4).</source>
        <translation>%1 „%2“ wird als „%3“ gespeichert (%4).</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is read by the simulator as &quot;%3&quot;.</source>
        <translation>%1 „%2“ liest der Simulator als „%3“.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is entered twice.</source>
        <translation>%1 „%2“ ist doppelt eingetragen.</translation>
    </message>
    <message>
        <source>The campaign file %1 already exists; Generate Campaign will ask before replacing it.</source>
        <translation>Die Kampagnendatei %1 gibt es schon; „Kampagne erstellen“ fragt, bevor sie ersetzt wird.</translation>
    </message>
    <message>
        <source>The missions folder %1 holds no mission file &quot;%2&quot;.</source>
        <translation>Der Missionsordner %1 enthält keine Missionsdatei „%2“.</translation>
    </message>
    <message>
        <source>The byte %1 is no character in %2: most often the trace of a file saved in another encoding.</source>
        <translation>Das Byte %1 ist in %2 kein Zeichen: meist die Spur einer Datei, die in einer anderen Kodierung gespeichert wurde.</translation>
    </message>
    <message>
        <source>The section [%1] stands already, on line %2; the simulator reads only the first.</source>
        <translation>Den Abschnitt [%1] gibt es schon in Zeile %2; der Simulator liest nur den ersten.</translation>
    </message>
    <message>
        <source>The simulator ignores this line: it stands before any section.</source>
        <translation>Der Simulator übergeht diese Zeile: Sie steht vor jedem Abschnitt.</translation>
    </message>
    <message>
        <source>The key %1 stands already, on line %2; the simulator reads the first.</source>
        <translation>Den Schlüssel %1 gibt es schon in Zeile %2; der Simulator liest den ersten.</translation>
    </message>
    <message>
        <source>The simulator ignores this line: it is neither a section nor a key with &quot;=&quot;.</source>
        <translation>Der Simulator übergeht diese Zeile: Sie ist weder ein Abschnitt noch ein Schlüssel mit „=“.</translation>
    </message>
    <message>
        <source>The simulator reads the pilots of [Pilot.0] to [Pilot.%1] only, not this section.</source>
        <translation>Der Simulator liest die Piloten nur aus [Pilot.0] bis [Pilot.%1], nicht aus diesem Abschnitt.</translation>
    </message>
    <message>
        <source>The simulator reads the missions mission.0 to mission.%1 only, not this key.</source>
        <translation>Der Simulator liest nur die Missionen mission.0 bis mission.%1, nicht diesen Schlüssel.</translation>
    </message>
    <message>
        <source>Keys of the campaign file are missing, which the simulator reads as empty: %1.</source>
        <translation>Es fehlen Schlüssel der Kampagnendatei, die der Simulator als leer liest: %1.</translation>
    </message>
    <message>
        <source>You may not write in the folder %1: it lies in Program Files, where Windows lets only administrators write. Choose a Campaigns folder that the simulator reads (Main › Campaigns Folder...), start Kestavon as administrator, or give your Windows account the right to write in that folder.</source>
        <translation>Sie dürfen im Ordner %1 nicht schreiben: Er liegt unter Program Files, wo Windows nur Administratoren schreiben lässt. Wählen Sie einen Kampagnenordner, den der Simulator liest (Datei › Kampagnenordner...), starten Sie Kestavon als Administrator, oder geben Sie Ihrem Windows-Konto das Recht, in diesen Ordner zu schreiben.</translation>
    </message>
</context>
</TS>
