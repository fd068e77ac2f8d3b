<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>DocumentOpener</name>
    <message>
        <source>no program on this computer can open it</source>
        <translation>żaden program na tym komputerze nie potrafi go otworzyć</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>nie istnieje</translation>
    </message>
    <message>
        <source>Windows did not allow it to be opened</source>
        <translation>Windows nie pozwolił go otworzyć</translation>
    </message>
    <message>
        <source>xdg-open, which opens documents on this desktop, did not understand the request</source>
        <translation>xdg-open, który otwiera dokumenty na tym pulpicie, nie zrozumiał polecenia</translation>
    </message>
    <message>
        <source>Windows could not open it (error %1)</source>
        <translation>Windows nie mógł go otworzyć (błąd %1)</translation>
    </message>
    <message>
        <source>xdg-open, which opens documents on this desktop, stopped unexpectedly</source>
        <translation>xdg-open, który otwiera dokumenty na tym pulpicie, nieoczekiwanie przerwał działanie</translation>
    </message>
    <message>
        <source>xdg-open, which opens documents on this desktop, failed with code %1</source>
        <translation>xdg-open, który otwiera dokumenty na tym pulpicie, zakończył się błędem o kodzie %1</translation>
    </message>
    <message>
        <source>xdg-open, with which this desktop opens documents, is not installed</source>
        <translation>xdg-open, którym ten pulpit otwiera dokumenty, nie jest zainstalowany</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>the first character was kept</source>
        <translation>zachowano pierwszy znak</translation>
    </message>
    <message>
        <source>the first %1 characters were kept</source>
        <translation>zachowano pierwsze znaki (%1)</translation>
    </message>
    <message>
        <source>These values in %1 are longer than their boxes hold and were cut to fit:
%2</source>
        <translation>Te wartości w %1 są dłuższe, niż mieszczą ich pola, i zostały skrócone:
%2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;, of which %3.</source>
        <translation>%1 „%2”, z czego %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2 is &quot;%3&quot;, which its box does not offer; nothing is chosen.</source>
        <translation>„%1” w %2 ma wartość „%3”, której jego pole nie oferuje; nic nie wybrano.</translation>
    </message>
    <message>
        <source>Please read the README thouroghly!</source>
        <translation>Prosimy dokładnie przeczytać instrukcję!</translation>
    </message>
    <message>
        <source>The player&apos;s guide %1 cannot be opened: %2.</source>
        <translation>Nie można otworzyć instrukcji gracza %1: %2.</translation>
    </message>
    <message>
        <source>Open Campaign</source>
        <translation>Otwórz kampanię</translation>
    </message>
    <message>
        <source>Campaign files (*.cmg)</source>
        <translation>Pliki kampanii (*.cmg)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last of several files</comment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>Kestavon opens one campaign file at a time; only %1 was opened, not %2.</source>
        <translation>Kestavon otwiera naraz tylko jeden plik kampanii; otwarto tylko %1, a nie %2.</translation>
    </message>
    <message>
        <source>Kestavon opens one campaign file at a time; none was opened: %1 could not be opened, and %2 was not tried.</source>
        <translation>Kestavon otwiera naraz tylko jeden plik kampanii; nic nie otwarto: nie udało się otworzyć %1, a %2 nie próbowano otwierać.</translation>
    </message>
    <message>
        <source>Kestavon opens one campaign file at a time; none was opened: %1 could not be opened, and %2 were not tried.</source>
        <translation>Kestavon otwiera naraz tylko jeden plik kampanii; nic nie otwarto: nie udało się otworzyć %1, a %2 nie próbowano otwierać.</translation>
    </message>
    <message>
        <source>it is not in the folder %1</source>
        <translation>nie ma jej w folderze %1</translation>
    </message>
    <message>
        <source>it is in neither the folder %1 nor the folder %2</source>
        <translation>nie ma jej ani w folderze %1, ani w folderze %2</translation>
    </message>
    <message>
        <source>Add Mission Files</source>
        <translation>Dodaj pliki misji</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Missions &amp;Folder</source>
        <translation>&amp;Folder misji</translation>
    </message>
    <message>
        <source>The missions folder %1 cannot be read (%2), so the mission list is not checked against it until it can be.</source>
        <translation>Nie można odczytać folderu misji %1 (%2), więc lista misji nie jest z nim porównywana, dopóki nie będzie to możliwe.</translation>
    </message>
    <message>
        <source>The missions folder %1 cannot be opened: %2.</source>
        <translation>Nie można otworzyć folderu misji %1: %2.</translation>
    </message>
    <message>
        <source>The campaign file %1 is no longer there, so it was taken off Open Recent.</source>
        <translation>Pliku kampanii %1 już nie ma, więc usunięto go z listy ostatnio używanych.</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no missions folder</comment>
        <translation>brak</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Przenieś w górę</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Przenieś w dół</translation>
    </message>
    <message>
        <source>This file name is longer than the %1 characters a mission filename may have, so it was not added to the list:</source>
        <translation>Ta nazwa pliku jest dłuższa niż %1 znaków dozwolonych dla nazwy pliku misji, więc nie dodano jej do listy:</translation>
    </message>
    <message>
        <source>These file names are longer than the %1 characters a mission filename may have, so they were not added to the list:</source>
        <translation>Te nazwy plików są dłuższe niż %1 znaków dozwolonych dla nazwy pliku misji, więc nie dodano ich do listy:</translation>
    </message>
    <message>
        <source>%1, not in the missions folder</source>
        <translation>%1, brak w folderze misji</translation>
    </message>
    <message>
        <source>%1 is not in the missions folder %2</source>
        <translation>Pliku %1 nie ma w folderze misji %2</translation>
    </message>
    <message>
        <source>Kestavon could not remember your folders and recent campaigns for next time: its settings file %1 cannot be written. Everything else works as before.</source>
        <translation>Kestavon nie mógł zapamiętać folderów i ostatnich kampanii na następny raz: nie można zapisać pliku ustawień %1. Wszystko inne działa jak dotąd.</translation>
    </message>
    <message>
        <source>The campaign in this window has changes that are not yet written to a campaign file. Discard the changes?</source>
        <translation>Kampania w tym oknie ma zmiany, które nie zostały jeszcze zapisane do pliku kampanii. Odrzucić zmiany?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Pilot list</source>
        <translation>Lista pilotów</translation>
    </message>
    <message>
        <source>You must enter a player name!</source>
        <translation>Musisz wpisać imię pilota!</translation>
    </message>
    <message>
        <source>Mission list</source>
        <translation>Lista misji</translation>
    </message>
    <message>
        <source>You must enter a mission filename!</source>
        <translation>Musisz wpisać nazwę pliku misji!</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Główne</translation>
    </message>
    <message>
        <source>&amp;Open Campaign...</source>
        <translation>&amp;Otwórz kampanię...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ostatnio &amp;używane</translation>
    </message>
    <message>
        <source>&amp;Generate Campaign</source>
        <translation>Ut&amp;wórz kampanię</translation>
    </message>
    <message>
        <source>Add &amp;Mission Files...</source>
        <translation>Dodaj pliki &amp;misji...</translation>
    </message>
    <message>
        <source>Forget Missions Fol&amp;der</source>
        <translation>&amp;Zapomnij folder misji</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>Program &amp;Information</source>
        <translation>&amp;Informacje o programie</translation>
    </message>
    <message>
        <source>&amp;View Readme...</source>
        <translation>&amp;Przeczytaj instrukcję...</translation>
    </message>
    <message>
        <source>Show Player Variables</source>
        <translation>Pokaż gracza</translation>
    </message>
    <message>
        <source>Hide Player Variables</source>
        <translation>Ukryj gracza</translation>
    </message>
    <message>
        <source>Show Campaign Missions</source>
        <translation>Pokaż misje</translation>
    </message>
    <message>
        <source>Hide Campaign Missions</source>
        <translation>Ukryj misje</translation>
    </message>
    <message>
        <source>General Variables</source>
        <translation>Ustawienia ogólne</translation>
    </message>
    <message>
        <source>Campaign Name:</source>
        <translation>Nazwa kampanii:</translation>
    </message>
    <message>
        <source>Next Campaign:</source>
        <translation>Kolejna kampania:</translation>
    </message>
    <message>
        <source>Allegiance:</source>
        <translation>Strona:</translation>
    </message>
    <message>
        <source>Campaign Missions</source>
        <translation>Misje kampanii</translation>
    </message>
    <message>
        <source>Mission Filename:</source>
        <translation>Plik misji:</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>Dodaj do listy</translation>
    </message>
    <message>
        <source>Player Variables</source>
        <translation>Ustawienia gracza</translation>
    </message>
    <message>
        <source>Player Aircraft:</source>
        <translation>Samolot:</translation>
    </message>
    <message>
        <source>Skill:</source>
        <translation>Poziom:</translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation>Imię pilota:</translation>
    </message>
    <message>
        <source>Save As:</source>
        <translation>Plik:</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <translation>Twoje imię:</translation>
    </message>
    <message>
        <source>Generate Campaign</source>
        <translation>Utwórz kampanię</translation>
    </message>
    <message>
        <source>Exit Kestavon</source>
        <translation>Zakończ Kestavon</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Kestavon icon</source>
        <translation>Ikona Kestavon</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Wersja %1.%2</translation>
    </message>
    <message>
        <source>Copyright %1 2000 %2</source>
        <translation>Copyright %1 2000 %2</translation>
    </message>
    <message>
        <source>About Kestavon...</source>
        <translation>O programie Kestavon...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
