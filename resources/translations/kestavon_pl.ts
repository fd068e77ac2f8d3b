<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>CheckWindow</name>
    <message>
        <source>%1, entry %2</source>
        <translation>%1, pozycja %2</translation>
    </message>
    <message>
        <source>Take Out the Missions the Folder Lacks</source>
        <translation>Usuń misje, których nie ma w folderze</translation>
    </message>
    <message>
        <source>Keep the First 19 Pilots</source>
        <translation>Zostaw pierwszych 19 pilotów</translation>
    </message>
    <message>
        <source>Keep the First 51 Missions</source>
        <translation>Zostaw pierwsze 51 misji</translation>
    </message>
    <message>
        <source>Use the Letters the File Stores</source>
        <translation>Użyj liter, które zapisze plik</translation>
    </message>
    <message>
        <source>Mend</source>
        <translation>Popraw</translation>
    </message>
    <message>
        <source>Check Campaign</source>
        <translation>Sprawdzanie kampanii</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Gdzie</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Problems found</source>
        <translation>Znalezione problemy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The simulator cannot get past it</source>
        <translation>Symulator nie przejdzie dalej</translation>
    </message>
    <message>
        <source>Most likely a slip</source>
        <translation>Najpewniej pomyłka</translation>
    </message>
    <message>
        <source>No problems: the simulator reads this campaign as it stands.</source>
        <translation>Brak problemów: symulator odczyta tę kampanię tak, jak jest.</translation>
    </message>
    <message>
        <source>Problems found: %1, of which the simulator cannot get past %2.</source>
        <translation>Znalezione problemy: %1, w tym takie, przy których symulator nie przejdzie dalej: %2.</translation>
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
        <translation>Tworzy plik kampanii dla symulatora z wartości wpisanych w oknie programu.

  KAMPANIA.cmg         otwórz ten plik kampanii przy starcie
  --language KOD       język okien: %1.
                       Bez tej opcji okna mówią językiem systemu, a dla
                       innych języków po angielsku.
</translation>
    </message>
    <message>
        <source>  --code-page NUMBER   store the campaign&apos;s text in this Windows code page:
                       %1. Without it the code page
                       follows the locale (LC_ALL, LC_CTYPE or LANG) as Wine
                       picks it: 1251 for Russian, 1250 for Polish, 1252 for
                       English and most Western European languages.
</source>
        <translation>  --code-page NUMER    zapisuj tekst kampanii w tej stronie kodowej Windows:
                       %1. Bez tej opcji strona kodowa
                       wynika z ustawień regionalnych (LC_ALL, LC_CTYPE lub
                       LANG), tak jak wybiera ją Wine: 1251 dla rosyjskiego,
                       1250 dla polskiego, 1252 dla angielskiego i większości
                       języków zachodnioeuropejskich.
</translation>
    </message>
    <message>
        <source>  -h, --help           show this text
</source>
        <translation>  -h, --help           pokaż ten tekst
</translation>
    </message>
    <message>
        <source>On Windows, Kestavon stores text in the code page Windows is set to; --code-page is for other systems.</source>
        <translation>W systemie Windows Kestavon zapisuje tekst w stronie kodowej ustawionej w Windows; opcja --code-page jest dla innych systemów.</translation>
    </message>
    <message>
        <source>Kestavon writes the code pages %1.</source>
        <translation>Kestavon zapisuje w stronach kodowych %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a code page number. </source>
        <translation>„%1” nie jest numerem strony kodowej. </translation>
    </message>
    <message>
        <source>Kestavon cannot write code page %1, which stores characters in two bytes. </source>
        <translation>Kestavon nie potrafi zapisywać w stronie kodowej %1, która przechowuje znaki w dwóch bajtach. </translation>
    </message>
    <message>
        <source>Kestavon cannot write code page %1. </source>
        <translation>Kestavon nie potrafi zapisywać w stronie kodowej %1. </translation>
    </message>
    <message>
        <source>--code-page needs the number of a code page, for example --code-page 1251.</source>
        <translation>Opcja --code-page wymaga numeru strony kodowej, na przykład --code-page 1251.</translation>
    </message>
    <message>
        <source>--language needs the code of a language, for example --language ru.</source>
        <translation>Opcja --language wymaga kodu języka, na przykład --language ru.</translation>
    </message>
    <message>
        <source>Kestavon has no translation into &quot;%1&quot;. Its windows speak the languages %2.</source>
        <translation>Kestavon nie ma tłumaczenia na „%1”. Jego okna mówią w językach: %2.</translation>
    </message>
    <message>
        <source>Kestavon has no option %1; kestavon --help lists its options.</source>
        <translation>Kestavon nie ma opcji %1; listę opcji pokazuje kestavon --help.</translation>
    </message>
    <message>
        <source>or</source>
        <translation>lub</translation>
    </message>
    <message>
        <source>and</source>
        <translation>i</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>Mission names are not checked: no missions folder is known. Name one with --missions FOLDER.</source>
        <translation>Nazwy misji nie są sprawdzane: folder misji nie jest znany. Wskaż go opcją --missions FOLDER.</translation>
    </message>
    <message>
        <source>The missions folder %1 cannot be read: %2.</source>
        <translation>Nie można odczytać folderu misji %1: %2.</translation>
    </message>
    <message>
        <source>       kestavon --check PATH... [--missions FOLDER]
</source>
        <translation>        kestavon --check ŚCIEŻKA... [--missions FOLDER]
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
        <translation>  --check ŚCIEŻKA...   sprawdź te pliki kampanii albo wszystkie pliki .cmg
                       w folderze, bez otwierania okna: wiersz na każdy
                       problem; kod wyjścia 0, gdy ich nie ma, 1, gdy są,
                       2, gdy nie można odczytać pliku
  --missions FOLDER    z --check: folder misji, z którym porównywane są
                       nazwy misji; bez tej opcji ten, który pamięta okno
</translation>
    </message>
    <message>
        <source>--missions needs the missions folder, for example --missions Missions.</source>
        <translation>Opcja --missions wymaga folderu misji, na przykład --missions Missions.</translation>
    </message>
    <message>
        <source>--check needs campaign files or a folder of them, for example --check Campaigns.</source>
        <translation>Opcja --check wymaga plików kampanii albo folderu z nimi, na przykład --check Campaigns.</translation>
    </message>
    <message>
        <source>--missions goes with --check: it names the missions folder that mission names are checked against.</source>
        <translation>Opcji --missions używa się razem z --check: wskazuje folder misji, z którym porównywane są nazwy misji.</translation>
    </message>
    <message>
        <source>Usage: kestavon [--language CODE] [--campaigns FOLDER] [CAMPAIGN.cmg]
</source>
        <translation>Użycie: kestavon [--language KOD] [--campaigns FOLDER] [KAMPANIA.cmg]
</translation>
    </message>
    <message>
        <source>Usage: kestavon [--language CODE] [--campaigns FOLDER] [--code-page NUMBER] [CAMPAIGN.cmg]
</source>
        <translation>Użycie: kestavon [--language KOD] [--campaigns FOLDER] [--code-page NUMER] [KAMPANIA.cmg]
</translation>
    </message>
    <message>
        <source>  --campaigns FOLDER   write campaign files into this folder and open them from it,
                       for this run only; the folder is not remembered. Without
                       it Kestavon uses the folder chosen with Main &gt; Campaigns
                       Folder..., else the Campaigns folder beside the program.
</source>
        <translation>  --campaigns FOLDER   zapisuj pliki kampanii w tym folderze i otwieraj je z niego,
                       tylko przy tym uruchomieniu; folder nie jest zapamiętywany.
                       Bez tej opcji Kestavon używa folderu wybranego w Główne &gt;
                       Folder kampanii..., a gdy go nie ma, folderu Campaigns obok
                       programu.
</translation>
    </message>
    <message>
        <source>--campaigns needs the folder to write campaign files into, for example --campaigns Campaigns.</source>
        <translation>Opcja --campaigns wymaga folderu, w którym zapisywane są pliki kampanii, na przykład --campaigns Campaigns.</translation>
    </message>
</context>
<context>
    <name>DocumentOpener</name>
    <message>
        <source>no program on this computer can open it</source>
        <translation>na tym komputerze nie ma odpowiedniego programu</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>nie istnieje</translation>
    </message>
    <message>
        <source>Windows did not allow it to be opened</source>
        <translation>Windows nie zezwolił na otwarcie</translation>
    </message>
    <message>
        <source>xdg-open, which opens documents on this desktop, did not understand the request</source>
        <translation>xdg-open, który otwiera dokumenty na tym pulpicie, nie zrozumiał polecenia</translation>
    </message>
    <message>
        <source>Windows could not open it (error %1)</source>
        <translation>otwarcie w systemie Windows nie powiodło się (błąd %1)</translation>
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
        <translation>Musisz wpisać nazwisko pilota!</translation>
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
        <translation>Ciąg dalszy:</translation>
    </message>
    <message>
        <source>Allegiance:</source>
        <translation>Sojusz:</translation>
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
        <translation>Pilot:</translation>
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
    <message>
        <source>(not in missions folder)</source>
        <translation>(brak w folderze misji)</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <comment>the missions folder</comment>
        <translation>nie istnieje</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <comment>the missions folder</comment>
        <translation>nie jest to folder</translation>
    </message>
    <message>
        <source>you may not read it</source>
        <comment>the missions folder</comment>
        <translation>nie masz uprawnień do jego odczytu</translation>
    </message>
    <message>
        <source>the system says: &quot;%1&quot;</source>
        <translation>system podaje: „%1”</translation>
    </message>
    <message>
        <source>Chec&amp;k Campaign...</source>
        <translation>&amp;Sprawdź kampanię...</translation>
    </message>
    <message>
        <source>The draft of unwritten work %1 that Kestavon kept is damaged and cannot be restored; it was removed.</source>
        <translation>Szkic niezapisanej pracy %1, zachowany przez Kestavon, jest uszkodzony i nie można go przywrócić; został usunięty.</translation>
    </message>
    <message>
        <source>The draft of unwritten work %1 was kept by a newer version of Kestavon, which this version cannot read; it is left as it is.</source>
        <translation>Szkic niezapisanej pracy %1 został zachowany przez nowszą wersję Kestavon, której ta wersja nie potrafi odczytać; pozostawiono go bez zmian.</translation>
    </message>
    <message>
        <source>The draft of unwritten work %1 is not a file, so it cannot be restored; it is left as it is.</source>
        <translation>Szkic niezapisanej pracy %1 nie jest plikiem, więc nie można go przywrócić; pozostawiono go bez zmian.</translation>
    </message>
    <message>
        <source>The draft of unwritten work %1 cannot be read (the system says: &quot;%2&quot;); it is left as it is.</source>
        <translation>Nie można odczytać szkicu niezapisanej pracy %1 (system podaje: „%2”); pozostawiono go bez zmian.</translation>
    </message>
    <message>
        <source>Kestavon cannot keep a draft of the work in its window: its folder %1 cannot be made or written. Work not yet written to a campaign file cannot be given back if Kestavon ends unexpectedly; everything else works as before.</source>
        <translation>Kestavon nie może przechowywać szkicu pracy ze swojego okna: nie można utworzyć ani zapisać jego folderu %1. Pracy, która nie została jeszcze zapisana do pliku kampanii, nie da się odzyskać, jeśli Kestavon nieoczekiwanie się zakończy; wszystko inne działa jak dotąd.</translation>
    </message>
    <message>
        <source>Kestavon cannot keep a draft of the work in its window in %1 (the system says: &quot;%2&quot;). Work not yet written to a campaign file cannot be given back if Kestavon ends unexpectedly; everything else works as before.</source>
        <translation>Kestavon nie może przechowywać szkicu pracy ze swojego okna w %1 (system podaje: „%2”). Pracy, która nie została jeszcze zapisana do pliku kampanii, nie da się odzyskać, jeśli Kestavon nieoczekiwanie się zakończy; wszystko inne działa jak dotąd.</translation>
    </message>
    <message>
        <source>a campaign without a name</source>
        <translation>kampania bez nazwy</translation>
    </message>
    <message>
        <source>the campaign &quot;%1&quot;</source>
        <translation>kampania „%1”</translation>
    </message>
    <message>
        <source>%1, from the file %2</source>
        <translation>%1 z pliku %2</translation>
    </message>
    <message>
        <source>The last time Kestavon ran, it ended on %1 at %2 before the work in its window was written to a campaign file. It kept a draft of that work: %3. Restore it?</source>
        <translation>Ostatnio Kestavon zakończył działanie %1 o %2, zanim praca z jego okna została zapisana do pliku kampanii. Zachował szkic tej pracy: %3. Przywrócić go?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Add &apos;%1&apos;</source>
        <translation>Dodaj „%1”</translation>
    </message>
    <message>
        <source>Add &apos;%1&apos; to &apos;%2&apos;</source>
        <translation>Dodaj od „%1” do „%2”</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos;</source>
        <translation>Usuń „%1”</translation>
    </message>
    <message>
        <source>Move Up &apos;%1&apos;</source>
        <translation>Przenieś w górę „%1”</translation>
    </message>
    <message>
        <source>Move Down &apos;%1&apos;</source>
        <translation>Przenieś w dół „%1”</translation>
    </message>
    <message>
        <source>Rename &apos;%1&apos; to &apos;%2&apos;</source>
        <translation>Zmień nazwę „%1” na „%2”</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Cofnij: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ponów: %1</translation>
    </message>
    <message>
        <source>Choose the Campaigns Folder</source>
        <translation>Wybierz folder kampanii</translation>
    </message>
    <message>
        <source>The Campaigns folder %1 cannot be opened: %2.</source>
        <translation>Nie można otworzyć folderu kampanii %1: %2.</translation>
    </message>
    <message>
        <source>The Campaigns folder named on the command line cannot be used: %1
Kestavon writes no campaign file until it can, and none anywhere else.</source>
        <translation>Nie można użyć folderu kampanii podanego w wierszu poleceń: %1
Dopóki to się nie zmieni, Kestavon nie zapisuje plików kampanii — ani tam, ani nigdzie indziej.</translation>
    </message>
    <message>
        <source>The Campaigns folder you chose cannot be used: %1
Kestavon writes no campaign file until it can, and none anywhere else. To write elsewhere, choose another folder with %2.</source>
        <translation>Nie można użyć wybranego folderu kampanii: %1
Dopóki to się nie zmieni, Kestavon nie zapisuje plików kampanii — ani tam, ani nigdzie indziej. Aby zapisywać gdzie indziej, wybierz inny folder: %2.</translation>
    </message>
    <message>
        <source>&amp;Campaigns Folder...</source>
        <translation>Folder k&amp;ampanii...</translation>
    </message>
    <message>
        <source>Campaigns Folder &amp;in Use</source>
        <translation>&amp;Bieżący folder kampanii</translation>
    </message>
    <message>
        <source>&amp;Back to the Campaigns Folder beside the Program</source>
        <translation>&amp;Powrót do folderu kampanii obok programu</translation>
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
        <translation>d MMMM yyyy</translation>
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
<context>
    <name>Kestavon</name>
    <message>
        <source>Campaign Name:</source>
        <translation>Nazwa kampanii:</translation>
    </message>
    <message>
        <source>campaign name</source>
        <translation>nazwa kampanii</translation>
    </message>
    <message>
        <source>You must enter a campaign name!</source>
        <translation>Musisz wpisać nazwę kampanii!</translation>
    </message>
    <message>
        <source>Allegiance:</source>
        <translation>Sojusz:</translation>
    </message>
    <message>
        <source>allegiance code</source>
        <translation>kod sojuszu</translation>
    </message>
    <message>
        <source>You must enter an allegiance code!</source>
        <translation>Musisz wpisać kod sojuszu!</translation>
    </message>
    <message>
        <source>Next Campaign:</source>
        <translation>Ciąg dalszy:</translation>
    </message>
    <message>
        <source>next campaign</source>
        <translation>ciąg dalszy</translation>
    </message>
    <message>
        <source>Player Aircraft:</source>
        <translation>Samolot:</translation>
    </message>
    <message>
        <source>player aircraft</source>
        <translation>samolot gracza</translation>
    </message>
    <message>
        <source>You must enter a player aircraft!</source>
        <translation>Musisz wpisać samolot gracza!</translation>
    </message>
    <message>
        <source>Skill:</source>
        <translation>Poziom:</translation>
    </message>
    <message>
        <source>skill</source>
        <translation>poziom umiejętności</translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation>Pilot:</translation>
    </message>
    <message>
        <source>pilot name</source>
        <translation>nazwisko pilota</translation>
    </message>
    <message>
        <source>Mission Filename:</source>
        <translation>Plik misji:</translation>
    </message>
    <message>
        <source>mission file name</source>
        <translation>nazwa pliku misji</translation>
    </message>
    <message>
        <source>Save As:</source>
        <translation>Plik:</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>nazwa pliku</translation>
    </message>
    <message>
        <source>You must enter a file name!</source>
        <translation>Musisz wpisać nazwę pliku!</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <translation>Twoje imię:</translation>
    </message>
    <message>
        <source>owner name</source>
        <translation>imię autora</translation>
    </message>
    <message>
        <source>Trouble encountered whe comleing the task.  Either caused by too many blank text fields or a tamped folder system.</source>
        <translation>Podczas wykonywania zadania wystąpił problem. Przyczyną mogą być puste pola tekstowe lub zmieniona struktura folderów.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds characters that the campaign file cannot store in %3: %4.</source>
        <translation>%1 „%2” zawiera znaki, których plik kampanii nie może zapisać w kodowaniu %3: %4.</translation>
    </message>
    <message>
        <source> Your system&apos;s language uses code page %1, which Kestavon cannot write, so it writes %2.</source>
        <translation> Język Twojego systemu używa strony kodowej %1, której Kestavon nie potrafi zapisywać, więc zapisuje w %2.</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>The campaign file stores its text in %1, which lacks some of the letters typed. These values will be stored with the closest letters it has:</source>
        <translation>Plik kampanii przechowuje tekst w kodowaniu %1, w którym brakuje niektórych wpisanych liter. Te wartości zostaną zapisane z najbliższymi dostępnymi literami:</translation>
    </message>
    <message>
        <source>%1 as %2</source>
        <translation>%1 jako %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; as &quot;%3&quot; (%4)</source>
        <translation>%1 „%2” jako „%3” (%4)</translation>
    </message>
    <message>
        <source>Write the campaign with these letters?</source>
        <translation>Zapisać kampanię z tymi literami?</translation>
    </message>
    <message>
        <source> Replace it with the campaign in this window?</source>
        <translation> Zastąpić go kampanią z tego okna?</translation>
    </message>
    <message>
        <source>The campaign file %1 has been changed by another program since Kestavon opened or wrote it.</source>
        <translation>Plik kampanii %1 został zmieniony przez inny program od czasu, gdy Kestavon go otworzył lub zapisał.</translation>
    </message>
    <message>
        <source>The file %1 already exists.</source>
        <translation>Plik %1 już istnieje.</translation>
    </message>
    <message>
        <source>The campaign file %1 already exists and holds another campaign.</source>
        <translation>Plik kampanii %1 już istnieje i zawiera inną kampanię.</translation>
    </message>
    <message>
        <source>The campaign file %1 already exists and holds the campaign &quot;%2&quot;.</source>
        <translation>Plik kampanii %1 już istnieje i zawiera kampanię „%2”.</translation>
    </message>
    <message>
        <source>The file name cannot contain any of these characters: \ / : * ? &quot; &lt; &gt; |</source>
        <translation>Nazwa pliku nie może zawierać żadnego z tych znaków: \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>The file name cannot be a name that Windows reserves for a device (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9)!</source>
        <translation>Nazwa pliku nie może być nazwą zarezerwowaną przez Windows dla urządzenia (CON, PRN, AUX, NUL, COM1–COM9, LPT1–LPT9)!</translation>
    </message>
    <message>
        <source>Only the first %1 pilot names are written to the campaign file!</source>
        <translation>Do pliku kampanii zapisywanych jest tylko pierwszych %1 nazwisk pilotów!</translation>
    </message>
    <message>
        <source>Only the first %1 mission filenames are written to the campaign file!</source>
        <translation>Do pliku kampanii zapisywanych jest tylko pierwszych %1 nazw plików misji!</translation>
    </message>
    <message>
        <source>It was copied from %1, keeping that file&apos;s comments and other lines; that file itself is unchanged.</source>
        <translation>Plik został skopiowany z %1 wraz z komentarzami i pozostałymi wierszami tamtego pliku; sam tamten plik pozostał bez zmian.</translation>
    </message>
    <message>
        <source>The comments and other lines of %1, where it came from, were not copied: %2.</source>
        <translation>Komentarze i pozostałe wiersze pliku źródłowego %1 nie zostały skopiowane: %2.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>You new campaign is located at: %1</source>
        <translation>Twoja nowa kampania znajduje się tutaj: %1</translation>
    </message>
    <message>
        <source>The campaign file %1 cannot be opened: %2.</source>
        <translation>Nie można otworzyć pliku kampanii %1: %2.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 jest folderem, a nie plikiem.</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>jest to folder, a nie plik</translation>
    </message>
    <message>
        <source>%1 is %3.</source>
        <translation>%1 %3.</translation>
    </message>
    <message>
        <source>it is %3</source>
        <translation>%3</translation>
    </message>
    <message>
        <source>%1 is read-only.</source>
        <translation>Plik %1 jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>%1 is being written by another program; try again when it has finished.</source>
        <translation>Inny program zapisuje właśnie %1; spróbuj ponownie, gdy skończy.</translation>
    </message>
    <message>
        <source>%1 is stored as UTF-16 text, which this program can neither read nor update.</source>
        <translation>Plik %1 jest zapisany jako tekst UTF-16, którego ten program nie potrafi ani odczytać, ani zaktualizować.</translation>
    </message>
    <message>
        <source>it is stored as UTF-16 text, which this program can neither read nor update</source>
        <translation>jest zapisany jako tekst UTF-16, którego ten program nie potrafi ani odczytać, ani zaktualizować</translation>
    </message>
    <message>
        <source>%1 is larger than %4, far more than any campaign file holds, so it is neither read nor updated.</source>
        <translation>Plik %1 jest większy niż %4, znacznie większy niż jakikolwiek plik kampanii, więc nie jest ani odczytywany, ani aktualizowany.</translation>
    </message>
    <message>
        <source>it is larger than %4, far more than any campaign file holds, so it is neither read nor updated</source>
        <translation>jest większy niż %4, znacznie większy niż jakikolwiek plik kampanii, więc nie jest ani odczytywany, ani aktualizowany</translation>
    </message>
    <message>
        <source>%1 could not be written: %2 is in the way, a temporary file that a run of Kestavon by another user left behind when it stopped unexpectedly, and you may not use it. Delete %2, or ask that user or an administrator to, and try again.</source>
        <translation>Nie udało się zapisać %1: przeszkadza %2, plik tymczasowy pozostawiony przez nieoczekiwanie przerwane uruchomienie Kestavon innego użytkownika, do którego nie masz dostępu. Usuń %2 lub poproś o to tamtego użytkownika albo administratora i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2, where the program keeps its temporary copy of the file, is something it cannot use. Move %2 away and try again.</source>
        <translation>Nie udało się zapisać %1: program nie może użyć %2, gdzie przechowuje tymczasową kopię pliku. Przenieś %2 w inne miejsce i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>%1 is a file, not the folder that campaign files are written into.</source>
        <translation>%1 jest plikiem, a nie folderem, do którego zapisywane są pliki kampanii.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Folder %1 nie istnieje.</translation>
    </message>
    <message>
        <source>You may not write in the folder %1.</source>
        <translation>Nie masz uprawnień do zapisu w folderze %1.</translation>
    </message>
    <message>
        <source>%1 could not be written: the system did not let the program write it or give it its permissions.</source>
        <translation>Nie udało się zapisać %1: system nie pozwolił programowi zapisać pliku ani nadać mu uprawnień.</translation>
    </message>
    <message>
        <source>The disk is full, so %1 could not be written.</source>
        <translation>Dysk jest pełny, więc nie udało się zapisać %1.</translation>
    </message>
    <message>
        <source>Your share of the disk is used up, so %1 could not be written.</source>
        <translation>Twój przydział miejsca na dysku jest wyczerpany, więc nie udało się zapisać %1.</translation>
    </message>
    <message>
        <source>%1 would be larger than this system lets a file grow.</source>
        <translation>Plik %1 byłby większy, niż ten system pozwala.</translation>
    </message>
    <message>
        <source>%1 is on a disk that may only be read.</source>
        <translation>%1 znajduje się na dysku tylko do odczytu.</translation>
    </message>
    <message>
        <source>The name of %1 is longer than its disk allows.</source>
        <translation>Nazwa %1 jest dłuższa, niż pozwala jej dysk.</translation>
    </message>
    <message>
        <source>%1 is on a disk that cannot lock files, so it was not written: another program could have written it at the same time.</source>
        <translation>%1 znajduje się na dysku, który nie obsługuje blokowania plików, więc nie został zapisany: inny program mógłby zapisywać go w tym samym czasie.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link that leads round in a circle.</source>
        <translation>%1 jest dowiązaniem symbolicznym, które prowadzi w koło.</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads round in a circle</source>
        <translation>jest to dowiązanie symboliczne, które prowadzi w koło</translation>
    </message>
    <message>
        <source>You may not read %1.</source>
        <translation>Nie masz uprawnień do odczytu %1.</translation>
    </message>
    <message>
        <source>you may not read it</source>
        <translation>nie masz uprawnień do jego odczytu</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 nie istnieje.</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>nie istnieje</translation>
    </message>
    <message>
        <source>%1 could not be written: %5.</source>
        <translation>Nie udało się zapisać %1 (system podaje: „%5”).</translation>
    </message>
    <message>
        <source>%1 could not be read: %5.</source>
        <translation>Nie udało się odczytać %1 (system podaje: „%5”).</translation>
    </message>
    <message>
        <source>it could not be read: %5</source>
        <translation>nie udało się go odczytać (system podaje: „%5”)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>jest pusta</translation>
    </message>
    <message>
        <source>holds a line break</source>
        <translation>zawiera podział wiersza</translation>
    </message>
    <message>
        <source>holds a zero character</source>
        <translation>zawiera znak zerowy</translation>
    </message>
    <message>
        <source>holds a &quot;]&quot;</source>
        <translation>zawiera „]”</translation>
    </message>
    <message>
        <source>holds a &quot;=&quot;</source>
        <translation>zawiera „=”</translation>
    </message>
    <message>
        <source>starts with &quot;[&quot;, &quot;;&quot; or &quot;#&quot;</source>
        <translation>zaczyna się od „[”, „;” lub „#”</translation>
    </message>
    <message>
        <source>holds characters that the file cannot store</source>
        <translation>zawiera znaki, których plik nie może zapisać</translation>
    </message>
    <message>
        <source>cannot be stored</source>
        <translation>nie może zostać zapisana</translation>
    </message>
    <message>
        <source>section name</source>
        <translation>nazwa sekcji</translation>
    </message>
    <message>
        <source>key name</source>
        <translation>nazwa klucza</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; %3.</source>
        <translation>Wartość „%2” (%1) %3.</translation>
    </message>
    <message>
        <source>it holds none of the keys of a campaign file</source>
        <translation>nie zawiera żadnego z kluczy pliku kampanii</translation>
    </message>
    <message>
        <source>This mission file is not in the missions folder %1, so the simulator will not find it:</source>
        <translation>Tego pliku misji nie ma w folderze misji %1, więc symulator go nie znajdzie:</translation>
    </message>
    <message>
        <source>These mission files are not in the missions folder %1, so the simulator will not find them:</source>
        <translation>Tych plików misji nie ma w folderze misji %1, więc symulator ich nie znajdzie:</translation>
    </message>
    <message>
        <source>not a file but a folder</source>
        <translation>jest folderem, a nie plikiem</translation>
    </message>
    <message>
        <source>not a file but a named pipe</source>
        <translation>jest potokiem nazwanym, a nie plikiem</translation>
    </message>
    <message>
        <source>not a file but a socket</source>
        <translation>jest gniazdem, a nie plikiem</translation>
    </message>
    <message>
        <source>not a file but a device</source>
        <translation>jest urządzeniem, a nie plikiem</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>nie jest plikiem</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>od %1 do %2</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>tajska</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>środkowoeuropejska</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>cyrylicka</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>zachodnioeuropejska</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>grecka</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>turecka</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>hebrajska</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>arabska</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>bałtycka</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>wietnamska</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source> The simulator reads the file in the code page Windows is set to, so the values must be in letters it holds.</source>
        <translation> Symulator odczytuje plik w stronie kodowej ustawionej w Windows, więc wartości muszą się składać z liter, które ona zawiera.</translation>
    </message>
    <message>
        <source> No code page that Kestavon writes holds them all.</source>
        <translation> Żadna strona kodowa, w której zapisuje Kestavon, nie zawiera ich wszystkich.</translation>
    </message>
    <message>
        <source> To store them, start Kestavon with --code-page %1, or in a locale whose language uses code page %1 (%2), such as %3, and run the simulator in that locale too.</source>
        <translation> Aby je zapisać, uruchom Kestavon z opcją --code-page %1 albo w ustawieniach regionalnych języka, który używa strony kodowej %1 (%2), na przykład %3, i w tych samych ustawieniach uruchamiaj symulator.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; will be stored as &quot;%3&quot; (%4).</source>
        <translation>%1 „%2” zostanie zapisane jako „%3” (%4).</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is read by the simulator as &quot;%3&quot;.</source>
        <translation>%1 „%2” symulator odczytuje jako „%3”.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is entered twice.</source>
        <translation>%1 „%2” wpisano dwukrotnie.</translation>
    </message>
    <message>
        <source>The campaign file %1 already exists; Generate Campaign will ask before replacing it.</source>
        <translation>Plik kampanii %1 już istnieje; „Utwórz kampanię” zapyta przed jego zastąpieniem.</translation>
    </message>
    <message>
        <source>The missions folder %1 holds no mission file &quot;%2&quot;.</source>
        <translation>Folder misji %1 nie zawiera pliku misji „%2”.</translation>
    </message>
    <message>
        <source>The byte %1 is no character in %2: most often the trace of a file saved in another encoding.</source>
        <translation>Bajt %1 nie jest znakiem w %2: najczęściej to ślad pliku zapisanego w innym kodowaniu.</translation>
    </message>
    <message>
        <source>The section [%1] stands already, on line %2; the simulator reads only the first.</source>
        <translation>Sekcja [%1] występuje już w wierszu %2; symulator odczytuje tylko pierwszą.</translation>
    </message>
    <message>
        <source>The simulator ignores this line: it stands before any section.</source>
        <translation>Symulator pomija ten wiersz: stoi przed pierwszą sekcją.</translation>
    </message>
    <message>
        <source>The key %1 stands already, on line %2; the simulator reads the first.</source>
        <translation>Klucz %1 występuje już w wierszu %2; symulator odczytuje pierwszy.</translation>
    </message>
    <message>
        <source>The simulator ignores this line: it is neither a section nor a key with &quot;=&quot;.</source>
        <translation>Symulator pomija ten wiersz: nie jest ani sekcją, ani kluczem ze znakiem „=”.</translation>
    </message>
    <message>
        <source>The simulator reads the pilots of [Pilot.0] to [Pilot.%1] only, not this section.</source>
        <translation>Symulator odczytuje pilotów tylko z sekcji od [Pilot.0] do [Pilot.%1], nie z tej.</translation>
    </message>
    <message>
        <source>The simulator reads the missions mission.0 to mission.%1 only, not this key.</source>
        <translation>Symulator odczytuje tylko misje od mission.0 do mission.%1, nie ten klucz.</translation>
    </message>
    <message>
        <source>Keys of the campaign file are missing, which the simulator reads as empty: %1.</source>
        <translation>Brakuje kluczy pliku kampanii, które symulator odczyta jako puste: %1.</translation>
    </message>
    <message>
        <source>You may not write in the folder %1: it lies in Program Files, where Windows lets only administrators write. Choose a Campaigns folder that the simulator reads (Main › Campaigns Folder...), start Kestavon as administrator, or give your Windows account the right to write in that folder.</source>
        <translation>Nie masz uprawnień do zapisu w folderze %1: leży on w Program Files, gdzie Windows pozwala zapisywać tylko administratorom. Wybierz folder kampanii, który czyta symulator (Główne › Folder kampanii...), uruchom Kestavon jako administrator albo nadaj swojemu kontu Windows prawo zapisu w tym folderze.</translation>
    </message>
</context>
</TS>
