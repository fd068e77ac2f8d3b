<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>DocumentOpener</name>
    <message>
        <source>no program on this computer can open it</source>
        <translation>kein Programm auf diesem Computer kann es öffnen</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>es existiert nicht</translation>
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
        <translation>Windows konnte es nicht öffnen (Fehler %1)</translation>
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
        <translation>Kampagnenname:</translation>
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
</TS>
