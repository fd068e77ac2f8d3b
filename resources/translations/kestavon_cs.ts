<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>CheckWindow</name>
    <message>
        <source>%1, entry %2</source>
        <translation>%1, položka %2</translation>
    </message>
    <message>
        <source>Take Out the Missions the Folder Lacks</source>
        <translation>Odebrat mise, které ve složce chybí</translation>
    </message>
    <message>
        <source>Keep the First 19 Pilots</source>
        <translation>Ponechat prvních 19 pilotů</translation>
    </message>
    <message>
        <source>Keep the First 51 Missions</source>
        <translation>Ponechat prvních 51 misí</translation>
    </message>
    <message>
        <source>Use the Letters the File Stores</source>
        <translation>Použít písmena, která soubor uloží</translation>
    </message>
    <message>
        <source>Mend</source>
        <translation>Opravit</translation>
    </message>
    <message>
        <source>Check Campaign</source>
        <translation>Kontrola kampaně</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Kde</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problém</translation>
    </message>
    <message>
        <source>Problems found</source>
        <translation>Nalezené problémy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>The simulator cannot get past it</source>
        <translation>Simulátor přes to nepřejde</translation>
    </message>
    <message>
        <source>Most likely a slip</source>
        <translation>Nejspíš přehlédnutí</translation>
    </message>
    <message>
        <source>No problems: the simulator reads this campaign as it stands.</source>
        <translation>Žádné problémy: simulátor tuto kampaň přečte tak, jak je.</translation>
    </message>
    <message>
        <source>Problems found: %1, of which the simulator cannot get past %2.</source>
        <translation>Nalezené problémy: %1, z toho těch, přes které simulátor nepřejde: %2.</translation>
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
        <translation>Vytvoří soubor kampaně pro simulátor z hodnot zadaných v okně programu.

  KAMPAŇ.cmg           při spuštění otevřít tento soubor kampaně
  --language KÓD       jazyk oken: %1.
                       Bez této volby okna následují jazyk systému a pro
                       ostatní jazyky jsou anglicky.
</translation>
    </message>
    <message>
        <source>  --code-page NUMBER   store the campaign&apos;s text in this Windows code page:
                       %1. Without it the code page
                       follows the locale (LC_ALL, LC_CTYPE or LANG) as Wine
                       picks it: 1251 for Russian, 1250 for Polish, 1252 for
                       English and most Western European languages.
</source>
        <translation>  --code-page ČÍSLO    ukládat text kampaně v této kódové stránce Windows:
                       %1. Bez této volby se kódová stránka
                       řídí národním prostředím (LC_ALL, LC_CTYPE nebo LANG)
                       tak, jak ji volí Wine: 1251 pro ruštinu, 1250 pro
                       polštinu, 1252 pro angličtinu a většinu
                       západoevropských jazyků.
</translation>
    </message>
    <message>
        <source>  -h, --help           show this text
</source>
        <translation>  -h, --help           zobrazit tento text
</translation>
    </message>
    <message>
        <source>On Windows, Kestavon stores text in the code page Windows is set to; --code-page is for other systems.</source>
        <translation>Ve Windows ukládá Kestavon text v kódové stránce nastavené ve Windows; volba --code-page je pro jiné systémy.</translation>
    </message>
    <message>
        <source>Kestavon writes the code pages %1.</source>
        <translation>Kestavon zapisuje v kódových stránkách %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a code page number. </source>
        <translation>„%1“ není číslo kódové stránky. </translation>
    </message>
    <message>
        <source>Kestavon cannot write code page %1, which stores characters in two bytes. </source>
        <translation>Kestavon neumí zapisovat v kódové stránce %1, která ukládá znaky ve dvou bajtech. </translation>
    </message>
    <message>
        <source>Kestavon cannot write code page %1. </source>
        <translation>Kestavon neumí zapisovat v kódové stránce %1. </translation>
    </message>
    <message>
        <source>--code-page needs the number of a code page, for example --code-page 1251.</source>
        <translation>Volba --code-page potřebuje číslo kódové stránky, například --code-page 1251.</translation>
    </message>
    <message>
        <source>--language needs the code of a language, for example --language ru.</source>
        <translation>Volba --language potřebuje kód jazyka, například --language ru.</translation>
    </message>
    <message>
        <source>Kestavon has no translation into &quot;%1&quot;. Its windows speak the languages %2.</source>
        <translation>Kestavon nemá překlad do „%1“. Jeho okna mluví jazyky %2.</translation>
    </message>
    <message>
        <source>Kestavon has no option %1; kestavon --help lists its options.</source>
        <translation>Kestavon nemá volbu %1; seznam voleb vypíše kestavon --help.</translation>
    </message>
    <message>
        <source>or</source>
        <translation>nebo</translation>
    </message>
    <message>
        <source>and</source>
        <translation>a</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Mission names are not checked: no missions folder is known. Name one with --missions FOLDER.</source>
        <translation>Názvy misí se nekontrolují: složka misí není známa. Zadejte ji volbou --missions SLOŽKA.</translation>
    </message>
    <message>
        <source>The missions folder %1 cannot be read: %2.</source>
        <translation>Složku misí %1 nelze přečíst: %2.</translation>
    </message>
    <message>
        <source>       kestavon --check PATH... [--missions FOLDER]
</source>
        <translation>         kestavon --check CESTA... [--missions SLOŽKA]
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
        <translation>  --check CESTA...     zkontrolovat tyto soubory kampaní nebo všechny soubory
                       .cmg ve složce, bez otevření okna: řádek na každý
                       problém; návratový kód 0, když žádný není, 1, když
                       jsou, 2, když soubor nelze přečíst
  --missions SLOŽKA    s --check: složka misí, se kterou se porovnávají
                       názvy misí; bez ní ta, kterou si pamatuje okno
</translation>
    </message>
    <message>
        <source>--missions needs the missions folder, for example --missions Missions.</source>
        <translation>Volba --missions vyžaduje složku misí, například --missions Missions.</translation>
    </message>
    <message>
        <source>--check needs campaign files or a folder of them, for example --check Campaigns.</source>
        <translation>Volba --check vyžaduje soubory kampaní nebo složku s nimi, například --check Campaigns.</translation>
    </message>
    <message>
        <source>--missions goes with --check: it names the missions folder that mission names are checked against.</source>
        <translation>Volba --missions patří k --check: určuje složku misí, se kterou se porovnávají názvy misí.</translation>
    </message>
    <message>
        <source>Usage: kestavon [--language CODE] [--campaigns FOLDER] [CAMPAIGN.cmg]
</source>
        <translation>Použití: kestavon [--language KÓD] [--campaigns SLOŽKA] [KAMPAŇ.cmg]
</translation>
    </message>
    <message>
        <source>Usage: kestavon [--language CODE] [--campaigns FOLDER] [--code-page NUMBER] [CAMPAIGN.cmg]
</source>
        <translation>Použití: kestavon [--language KÓD] [--campaigns SLOŽKA] [--code-page ČÍSLO] [KAMPAŇ.cmg]
</translation>
    </message>
    <message>
        <source>  --campaigns FOLDER   write campaign files into this folder and open them from it,
                       for this run only; the folder is not remembered. Without
                       it Kestavon uses the folder chosen with Main &gt; Campaigns
                       Folder..., else the Campaigns folder beside the program.
</source>
        <translation>  --campaigns SLOŽKA   zapisovat soubory kampaní do této složky a otevírat je z ní,
                       jen při tomto spuštění; složka se nezapamatuje. Bez této
                       volby Kestavon použije složku zvolenou v Hlavní &gt; Složka
                       kampaní..., jinak složku Campaigns vedle programu.
</translation>
    </message>
    <message>
        <source>--campaigns needs the folder to write campaign files into, for example --campaigns Campaigns.</source>
        <translation>Volba --campaigns potřebuje složku, do které se zapisují soubory kampaní, například --campaigns Campaigns.</translation>
    </message>
</context>
<context>
    <name>DocumentOpener</name>
    <message>
        <source>no program on this computer can open it</source>
        <translation>na tomto počítači není vhodný program</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>neexistuje</translation>
    </message>
    <message>
        <source>Windows did not allow it to be opened</source>
        <translation>Windows otevření nepovolily</translation>
    </message>
    <message>
        <source>xdg-open, which opens documents on this desktop, did not understand the request</source>
        <translation>xdg-open, který otevírá dokumenty na této ploše, nerozuměl požadavku</translation>
    </message>
    <message>
        <source>Windows could not open it (error %1)</source>
        <translation>otevření ve Windows selhalo (chyba %1)</translation>
    </message>
    <message>
        <source>xdg-open, which opens documents on this desktop, stopped unexpectedly</source>
        <translation>xdg-open, který otevírá dokumenty na této ploše, neočekávaně skončil</translation>
    </message>
    <message>
        <source>xdg-open, which opens documents on this desktop, failed with code %1</source>
        <translation>xdg-open, který otevírá dokumenty na této ploše, selhal s kódem %1</translation>
    </message>
    <message>
        <source>xdg-open, with which this desktop opens documents, is not installed</source>
        <translation>xdg-open, kterým tato plocha otevírá dokumenty, není nainstalován</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>the first character was kept</source>
        <translation>ponechán byl první znak</translation>
    </message>
    <message>
        <source>the first %1 characters were kept</source>
        <translation>ponechány byly první znaky (%1)</translation>
    </message>
    <message>
        <source>These values in %1 are longer than their boxes hold and were cut to fit:
%2</source>
        <translation>Tyto hodnoty v %1 jsou delší, než pojmou jejich pole, a byly zkráceny:
%2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;, of which %3.</source>
        <translation>%1 „%2“, z toho %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2 is &quot;%3&quot;, which its box does not offer; nothing is chosen.</source>
        <translation>„%1“ v %2 je „%3“, což jeho pole nenabízí; nic není vybráno.</translation>
    </message>
    <message>
        <source>Please read the README thouroghly!</source>
        <translation>Přečtěte si prosím pečlivě příručku!</translation>
    </message>
    <message>
        <source>The player&apos;s guide %1 cannot be opened: %2.</source>
        <translation>Příručku hráče %1 nelze otevřít: %2.</translation>
    </message>
    <message>
        <source>Open Campaign</source>
        <translation>Otevřít kampaň</translation>
    </message>
    <message>
        <source>Campaign files (*.cmg)</source>
        <translation>Soubory kampaní (*.cmg)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last of several files</comment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Kestavon opens one campaign file at a time; only %1 was opened, not %2.</source>
        <translation>Kestavon otevírá vždy jen jeden soubor kampaně; otevřen byl jen %1, ne %2.</translation>
    </message>
    <message>
        <source>Kestavon opens one campaign file at a time; none was opened: %1 could not be opened, and %2 was not tried.</source>
        <translation>Kestavon otevírá vždy jen jeden soubor kampaně; nebylo otevřeno nic: %1 nešlo otevřít a o %2 se nepokusil.</translation>
    </message>
    <message>
        <source>Kestavon opens one campaign file at a time; none was opened: %1 could not be opened, and %2 were not tried.</source>
        <translation>Kestavon otevírá vždy jen jeden soubor kampaně; nebylo otevřeno nic: %1 nešlo otevřít a o %2 se nepokusil.</translation>
    </message>
    <message>
        <source>it is not in the folder %1</source>
        <translation>není ve složce %1</translation>
    </message>
    <message>
        <source>it is in neither the folder %1 nor the folder %2</source>
        <translation>není ve složce %1 ani ve složce %2</translation>
    </message>
    <message>
        <source>Add Mission Files</source>
        <translation>Přidat soubory misí</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Missions &amp;Folder</source>
        <translation>&amp;Složka misí</translation>
    </message>
    <message>
        <source>The missions folder %1 cannot be read (%2), so the mission list is not checked against it until it can be.</source>
        <translation>Složku misí %1 nelze přečíst (%2), proto se s ní seznam misí neporovnává, dokud to nepůjde.</translation>
    </message>
    <message>
        <source>The missions folder %1 cannot be opened: %2.</source>
        <translation>Složku misí %1 nelze otevřít: %2.</translation>
    </message>
    <message>
        <source>The campaign file %1 is no longer there, so it was taken off Open Recent.</source>
        <translation>Soubor kampaně %1 už neexistuje, proto byl odebrán z nabídky Nedávné.</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no missions folder</comment>
        <translation>žádná</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Posunout nahoru</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Posunout dolů</translation>
    </message>
    <message>
        <source>This file name is longer than the %1 characters a mission filename may have, so it was not added to the list:</source>
        <translation>Tento název souboru je delší než %1 znaků, které smí mít název souboru mise, proto nebyl přidán do seznamu:</translation>
    </message>
    <message>
        <source>These file names are longer than the %1 characters a mission filename may have, so they were not added to the list:</source>
        <translation>Tyto názvy souborů jsou delší než %1 znaků, které smí mít název souboru mise, proto nebyly přidány do seznamu:</translation>
    </message>
    <message>
        <source>%1, not in the missions folder</source>
        <translation>%1, není ve složce misí</translation>
    </message>
    <message>
        <source>%1 is not in the missions folder %2</source>
        <translation>%1 není ve složce misí %2</translation>
    </message>
    <message>
        <source>Kestavon could not remember your folders and recent campaigns for next time: its settings file %1 cannot be written. Everything else works as before.</source>
        <translation>Kestavon si nemohl zapamatovat vaše složky a nedávné kampaně pro příště: jeho soubor nastavení %1 nelze zapsat. Vše ostatní funguje jako dosud.</translation>
    </message>
    <message>
        <source>The campaign in this window has changes that are not yet written to a campaign file. Discard the changes?</source>
        <translation>Kampaň v tomto okně má změny, které ještě nejsou zapsány do souboru kampaně. Zahodit změny?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodit</translation>
    </message>
    <message>
        <source>Pilot list</source>
        <translation>Seznam pilotů</translation>
    </message>
    <message>
        <source>You must enter a player name!</source>
        <translation>Musíte zadat jméno pilota!</translation>
    </message>
    <message>
        <source>Mission list</source>
        <translation>Seznam misí</translation>
    </message>
    <message>
        <source>You must enter a mission filename!</source>
        <translation>Musíte zadat název souboru mise!</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Hlavní</translation>
    </message>
    <message>
        <source>&amp;Open Campaign...</source>
        <translation>&amp;Otevřít kampaň...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Nedávné</translation>
    </message>
    <message>
        <source>&amp;Generate Campaign</source>
        <translation>&amp;Vytvořit kampaň</translation>
    </message>
    <message>
        <source>Add &amp;Mission Files...</source>
        <translation>Přidat soubory &amp;misí...</translation>
    </message>
    <message>
        <source>Forget Missions Fol&amp;der</source>
        <translation>&amp;Zapomenout složku misí</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Nápo&amp;věda</translation>
    </message>
    <message>
        <source>Program &amp;Information</source>
        <translation>&amp;Informace o programu</translation>
    </message>
    <message>
        <source>&amp;View Readme...</source>
        <translation>Zobrazit &amp;příručku...</translation>
    </message>
    <message>
        <source>Show Player Variables</source>
        <translation>Zobrazit hráče</translation>
    </message>
    <message>
        <source>Hide Player Variables</source>
        <translation>Skrýt hráče</translation>
    </message>
    <message>
        <source>Show Campaign Missions</source>
        <translation>Zobrazit mise</translation>
    </message>
    <message>
        <source>Hide Campaign Missions</source>
        <translation>Skrýt mise</translation>
    </message>
    <message>
        <source>General Variables</source>
        <translation>Obecné údaje</translation>
    </message>
    <message>
        <source>Campaign Name:</source>
        <translation>Název kampaně:</translation>
    </message>
    <message>
        <source>Next Campaign:</source>
        <translation>Další kampaň:</translation>
    </message>
    <message>
        <source>Allegiance:</source>
        <translation>Strana:</translation>
    </message>
    <message>
        <source>Campaign Missions</source>
        <translation>Mise kampaně</translation>
    </message>
    <message>
        <source>Mission Filename:</source>
        <translation>Soubor mise:</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>Přidat do seznamu</translation>
    </message>
    <message>
        <source>Player Variables</source>
        <translation>Údaje hráče</translation>
    </message>
    <message>
        <source>Player Aircraft:</source>
        <translation>Letoun:</translation>
    </message>
    <message>
        <source>Skill:</source>
        <translation>Úroveň:</translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation>Jméno pilota:</translation>
    </message>
    <message>
        <source>Save As:</source>
        <translation>Soubor:</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Generate Campaign</source>
        <translation>Vytvořit kampaň</translation>
    </message>
    <message>
        <source>Exit Kestavon</source>
        <translation>Ukončit Kestavon</translation>
    </message>
    <message>
        <source>(not in missions folder)</source>
        <translation>(není ve složce misí)</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <comment>the missions folder</comment>
        <translation>neexistuje</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <comment>the missions folder</comment>
        <translation>nejde o složku</translation>
    </message>
    <message>
        <source>you may not read it</source>
        <comment>the missions folder</comment>
        <translation>nemáte oprávnění ji číst</translation>
    </message>
    <message>
        <source>the system says: &quot;%1&quot;</source>
        <translation>systém hlásí: „%1“</translation>
    </message>
    <message>
        <source>Chec&amp;k Campaign...</source>
        <translation>Zkont&amp;rolovat kampaň...</translation>
    </message>
    <message>
        <source>The draft of unwritten work %1 that Kestavon kept is damaged and cannot be restored; it was removed.</source>
        <translation>Koncept nezapsané práce %1, který Kestavon uložil, je poškozený a nelze jej obnovit; byl odstraněn.</translation>
    </message>
    <message>
        <source>The draft of unwritten work %1 was kept by a newer version of Kestavon, which this version cannot read; it is left as it is.</source>
        <translation>Koncept nezapsané práce %1 uložila novější verze programu Kestavon, kterou tato verze neumí přečíst; zůstává, jak je.</translation>
    </message>
    <message>
        <source>The draft of unwritten work %1 is not a file, so it cannot be restored; it is left as it is.</source>
        <translation>Koncept nezapsané práce %1 není soubor, a proto jej nelze obnovit; zůstává, jak je.</translation>
    </message>
    <message>
        <source>The draft of unwritten work %1 cannot be read (the system says: &quot;%2&quot;); it is left as it is.</source>
        <translation>Koncept nezapsané práce %1 nelze přečíst (systém hlásí: „%2“); zůstává, jak je.</translation>
    </message>
    <message>
        <source>Kestavon cannot keep a draft of the work in its window: its folder %1 cannot be made or written. Work not yet written to a campaign file cannot be given back if Kestavon ends unexpectedly; everything else works as before.</source>
        <translation>Kestavon nemůže uchovávat koncept práce ve svém okně: jeho složku %1 nelze vytvořit ani do ní zapisovat. Práci, která ještě není zapsána do souboru kampaně, nebude možné vrátit, pokud se Kestavon nečekaně ukončí; vše ostatní funguje jako dříve.</translation>
    </message>
    <message>
        <source>Kestavon cannot keep a draft of the work in its window in %1 (the system says: &quot;%2&quot;). Work not yet written to a campaign file cannot be given back if Kestavon ends unexpectedly; everything else works as before.</source>
        <translation>Kestavon nemůže uchovávat koncept práce ve svém okně v %1 (systém hlásí: „%2“). Práci, která ještě není zapsána do souboru kampaně, nebude možné vrátit, pokud se Kestavon nečekaně ukončí; vše ostatní funguje jako dříve.</translation>
    </message>
    <message>
        <source>a campaign without a name</source>
        <translation>kampaň bez názvu</translation>
    </message>
    <message>
        <source>the campaign &quot;%1&quot;</source>
        <translation>kampaň „%1“</translation>
    </message>
    <message>
        <source>%1, from the file %2</source>
        <translation>%1 ze souboru %2</translation>
    </message>
    <message>
        <source>The last time Kestavon ran, it ended on %1 at %2 before the work in its window was written to a campaign file. It kept a draft of that work: %3. Restore it?</source>
        <translation>Když Kestavon běžel naposledy, skončil %1 v %2 dřív, než byla práce v jeho okně zapsána do souboru kampaně. Uložil koncept této práce: %3. Obnovit jej?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Add &apos;%1&apos;</source>
        <translation>Přidat „%1“</translation>
    </message>
    <message>
        <source>Add &apos;%1&apos; to &apos;%2&apos;</source>
        <translation>Přidat „%1“ až „%2“</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos;</source>
        <translation>Odebrat „%1“</translation>
    </message>
    <message>
        <source>Move Up &apos;%1&apos;</source>
        <translation>Posunout nahoru „%1“</translation>
    </message>
    <message>
        <source>Move Down &apos;%1&apos;</source>
        <translation>Posunout dolů „%1“</translation>
    </message>
    <message>
        <source>Rename &apos;%1&apos; to &apos;%2&apos;</source>
        <translation>Přejmenovat „%1“ na „%2“</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Zpět: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Znovu: %1</translation>
    </message>
    <message>
        <source>Choose the Campaigns Folder</source>
        <translation>Vyberte složku kampaní</translation>
    </message>
    <message>
        <source>The Campaigns folder %1 cannot be opened: %2.</source>
        <translation>Složku kampaní %1 nelze otevřít: %2.</translation>
    </message>
    <message>
        <source>The Campaigns folder named on the command line cannot be used: %1
Kestavon writes no campaign file until it can, and none anywhere else.</source>
        <translation>Složku kampaní zadanou na příkazovém řádku nelze použít: %1
Dokud to tak je, Kestavon nezapisuje žádné soubory kampaní – ani nikam jinam.</translation>
    </message>
    <message>
        <source>The Campaigns folder you chose cannot be used: %1
Kestavon writes no campaign file until it can, and none anywhere else. To write elsewhere, choose another folder with %2.</source>
        <translation>Zvolenou složku kampaní nelze použít: %1
Dokud to tak je, Kestavon nezapisuje žádné soubory kampaní – ani nikam jinam. Chcete-li zapisovat jinam, zvolte jinou složku: %2.</translation>
    </message>
    <message>
        <source>&amp;Campaigns Folder...</source>
        <translation>Složka k&amp;ampaní...</translation>
    </message>
    <message>
        <source>Campaigns Folder &amp;in Use</source>
        <translation>&amp;Používaná složka kampaní</translation>
    </message>
    <message>
        <source>&amp;Back to the Campaigns Folder beside the Program</source>
        <translation>Zpě&amp;t ke složce kampaní vedle programu</translation>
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
        <translation>Ikona Kestavon</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Verze %1.%2</translation>
    </message>
    <message>
        <source>Copyright %1 2000 %2</source>
        <translation>Copyright %1 2000 %2</translation>
    </message>
    <message>
        <source>About Kestavon...</source>
        <translation>O programu Kestavon...</translation>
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
        <translation>Název kampaně:</translation>
    </message>
    <message>
        <source>campaign name</source>
        <translation>název kampaně</translation>
    </message>
    <message>
        <source>You must enter a campaign name!</source>
        <translation>Musíte zadat název kampaně!</translation>
    </message>
    <message>
        <source>Allegiance:</source>
        <translation>Strana:</translation>
    </message>
    <message>
        <source>allegiance code</source>
        <translation>kód strany</translation>
    </message>
    <message>
        <source>You must enter an allegiance code!</source>
        <translation>Musíte zadat kód strany!</translation>
    </message>
    <message>
        <source>Next Campaign:</source>
        <translation>Další kampaň:</translation>
    </message>
    <message>
        <source>next campaign</source>
        <translation>další kampaň</translation>
    </message>
    <message>
        <source>Player Aircraft:</source>
        <translation>Letoun:</translation>
    </message>
    <message>
        <source>player aircraft</source>
        <translation>letoun hráče</translation>
    </message>
    <message>
        <source>You must enter a player aircraft!</source>
        <translation>Musíte zadat letoun hráče!</translation>
    </message>
    <message>
        <source>Skill:</source>
        <translation>Úroveň:</translation>
    </message>
    <message>
        <source>skill</source>
        <translation>úroveň dovedností</translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation>Jméno pilota:</translation>
    </message>
    <message>
        <source>pilot name</source>
        <translation>jméno pilota</translation>
    </message>
    <message>
        <source>Mission Filename:</source>
        <translation>Soubor mise:</translation>
    </message>
    <message>
        <source>mission file name</source>
        <translation>název souboru mise</translation>
    </message>
    <message>
        <source>Save As:</source>
        <translation>Soubor:</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>název souboru</translation>
    </message>
    <message>
        <source>You must enter a file name!</source>
        <translation>Musíte zadat název souboru!</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>owner name</source>
        <translation>jméno autora</translation>
    </message>
    <message>
        <source>Trouble encountered whe comleing the task.  Either caused by too many blank text fields or a tamped folder system.</source>
        <translation>Při provádění úlohy došlo k potížím. Příčinou mohou být nevyplněná textová pole nebo pozměněná struktura složek.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds characters that the campaign file cannot store in %3: %4.</source>
        <translation>%1 „%2“ obsahuje znaky, které soubor kampaně nedokáže uložit v kódování %3: %4.</translation>
    </message>
    <message>
        <source> Your system&apos;s language uses code page %1, which Kestavon cannot write, so it writes %2.</source>
        <translation> Jazyk vašeho systému používá kódovou stránku %1, ve které Kestavon neumí zapisovat, proto zapisuje v %2.</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Nic nebylo zapsáno.</translation>
    </message>
    <message>
        <source>The campaign file stores its text in %1, which lacks some of the letters typed. These values will be stored with the closest letters it has:</source>
        <translation>Soubor kampaně ukládá text v kódování %1, ve kterém chybějí některá zadaná písmena. Tyto hodnoty budou uloženy s nejbližšími dostupnými písmeny:</translation>
    </message>
    <message>
        <source>%1 as %2</source>
        <translation>%1 jako %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; as &quot;%3&quot; (%4)</source>
        <translation>%1 „%2“ jako „%3“ (%4)</translation>
    </message>
    <message>
        <source>Write the campaign with these letters?</source>
        <translation>Zapsat kampaň s těmito písmeny?</translation>
    </message>
    <message>
        <source> Replace it with the campaign in this window?</source>
        <translation> Nahradit jej kampaní z tohoto okna?</translation>
    </message>
    <message>
        <source>The campaign file %1 has been changed by another program since Kestavon opened or wrote it.</source>
        <translation>Soubor kampaně %1 byl od chvíle, kdy jej Kestavon otevřel nebo zapsal, změněn jiným programem.</translation>
    </message>
    <message>
        <source>The file %1 already exists.</source>
        <translation>Soubor %1 již existuje.</translation>
    </message>
    <message>
        <source>The campaign file %1 already exists and holds another campaign.</source>
        <translation>Soubor kampaně %1 již existuje a obsahuje jinou kampaň.</translation>
    </message>
    <message>
        <source>The campaign file %1 already exists and holds the campaign &quot;%2&quot;.</source>
        <translation>Soubor kampaně %1 již existuje a obsahuje kampaň „%2“.</translation>
    </message>
    <message>
        <source>The file name cannot contain any of these characters: \ / : * ? &quot; &lt; &gt; |</source>
        <translation>Název souboru nesmí obsahovat žádný z těchto znaků: \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>The file name cannot be a name that Windows reserves for a device (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9)!</source>
        <translation>Název souboru nesmí být název, který Windows vyhrazuje pro zařízení (CON, PRN, AUX, NUL, COM1 až COM9, LPT1 až LPT9)!</translation>
    </message>
    <message>
        <source>Only the first %1 pilot names are written to the campaign file!</source>
        <translation>Do souboru kampaně se zapíše jen prvních %1 jmen pilotů!</translation>
    </message>
    <message>
        <source>Only the first %1 mission filenames are written to the campaign file!</source>
        <translation>Do souboru kampaně se zapíše jen prvních %1 názvů souborů misí!</translation>
    </message>
    <message>
        <source>It was copied from %1, keeping that file&apos;s comments and other lines; that file itself is unchanged.</source>
        <translation>Byla zkopírována z %1 včetně komentářů a ostatních řádků onoho souboru; ten soubor sám zůstal beze změny.</translation>
    </message>
    <message>
        <source>The comments and other lines of %1, where it came from, were not copied: %2.</source>
        <translation>Komentáře a ostatní řádky zdrojového souboru %1 nebyly zkopírovány: %2.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Zapsat</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Nahradit</translation>
    </message>
    <message>
        <source>You new campaign is located at: %1</source>
        <translation>Vaše nová kampaň je uložena zde: %1</translation>
    </message>
    <message>
        <source>The campaign file %1 cannot be opened: %2.</source>
        <translation>Soubor kampaně %1 nelze otevřít: %2.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 je složka, nikoli soubor.</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>je to složka, nikoli soubor</translation>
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
        <translation>Soubor %1 je jen pro čtení.</translation>
    </message>
    <message>
        <source>%1 is being written by another program; try again when it has finished.</source>
        <translation>Do souboru %1 právě zapisuje jiný program; zkuste to znovu, až skončí.</translation>
    </message>
    <message>
        <source>%1 is stored as UTF-16 text, which this program can neither read nor update.</source>
        <translation>Soubor %1 je uložen jako text UTF-16, který tento program neumí číst ani aktualizovat.</translation>
    </message>
    <message>
        <source>it is stored as UTF-16 text, which this program can neither read nor update</source>
        <translation>je uložen jako text UTF-16, který tento program neumí číst ani aktualizovat</translation>
    </message>
    <message>
        <source>%1 is larger than %4, far more than any campaign file holds, so it is neither read nor updated.</source>
        <translation>Soubor %1 je větší než %4, mnohem větší než jakýkoli soubor kampaně, proto se nečte ani neaktualizuje.</translation>
    </message>
    <message>
        <source>it is larger than %4, far more than any campaign file holds, so it is neither read nor updated</source>
        <translation>je větší než %4, mnohem větší než jakýkoli soubor kampaně, proto se nečte ani neaktualizuje</translation>
    </message>
    <message>
        <source>%1 could not be written: %2 is in the way, a temporary file that a run of Kestavon by another user left behind when it stopped unexpectedly, and you may not use it. Delete %2, or ask that user or an administrator to, and try again.</source>
        <translation>%1 nelze zapsat: překáží %2, dočasný soubor, který zanechal neočekávaně ukončený běh programu Kestavon jiného uživatele, a vy jej nesmíte používat. Smažte %2, nebo o to požádejte onoho uživatele či správce, a zkuste to znovu.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2, where the program keeps its temporary copy of the file, is something it cannot use. Move %2 away and try again.</source>
        <translation>%1 nelze zapsat: program nemůže použít %2, kde uchovává dočasnou kopii souboru. Přesuňte %2 jinam a zkuste to znovu.</translation>
    </message>
    <message>
        <source>%1 is a file, not the folder that campaign files are written into.</source>
        <translation>%1 je soubor, nikoli složka, do které se zapisují soubory kampaní.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Složka %1 neexistuje.</translation>
    </message>
    <message>
        <source>You may not write in the folder %1.</source>
        <translation>Do složky %1 nemáte oprávnění zapisovat.</translation>
    </message>
    <message>
        <source>%1 could not be written: the system did not let the program write it or give it its permissions.</source>
        <translation>%1 nelze zapsat: systém programu nedovolil soubor zapsat ani mu nastavit oprávnění.</translation>
    </message>
    <message>
        <source>The disk is full, so %1 could not be written.</source>
        <translation>Disk je plný, proto %1 nelze zapsat.</translation>
    </message>
    <message>
        <source>Your share of the disk is used up, so %1 could not be written.</source>
        <translation>Vaše kvóta na disku je vyčerpána, proto %1 nelze zapsat.</translation>
    </message>
    <message>
        <source>%1 would be larger than this system lets a file grow.</source>
        <translation>Soubor %1 by byl větší, než tento systém souborům dovoluje.</translation>
    </message>
    <message>
        <source>%1 is on a disk that may only be read.</source>
        <translation>%1 je na disku určeném jen pro čtení.</translation>
    </message>
    <message>
        <source>The name of %1 is longer than its disk allows.</source>
        <translation>Název %1 je delší, než jeho disk dovoluje.</translation>
    </message>
    <message>
        <source>%1 is on a disk that cannot lock files, so it was not written: another program could have written it at the same time.</source>
        <translation>%1 je na disku, který neumí zamykat soubory, proto nebyl zapsán: jiný program by jej mohl zapisovat současně.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link that leads round in a circle.</source>
        <translation>%1 je symbolický odkaz, který vede v kruhu.</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads round in a circle</source>
        <translation>je to symbolický odkaz, který vede v kruhu</translation>
    </message>
    <message>
        <source>You may not read %1.</source>
        <translation>Nemáte oprávnění číst %1.</translation>
    </message>
    <message>
        <source>you may not read it</source>
        <translation>nemáte oprávnění jej číst</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 neexistuje.</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>neexistuje</translation>
    </message>
    <message>
        <source>%1 could not be written: %5.</source>
        <translation>%1 nelze zapsat (systém hlásí: „%5“).</translation>
    </message>
    <message>
        <source>%1 could not be read: %5.</source>
        <translation>%1 nelze přečíst (systém hlásí: „%5“).</translation>
    </message>
    <message>
        <source>it could not be read: %5</source>
        <translation>nelze jej přečíst (systém hlásí: „%5“)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>je prázdná</translation>
    </message>
    <message>
        <source>holds a line break</source>
        <translation>obsahuje zalomení řádku</translation>
    </message>
    <message>
        <source>holds a zero character</source>
        <translation>obsahuje nulový znak</translation>
    </message>
    <message>
        <source>holds a &quot;]&quot;</source>
        <translation>obsahuje „]“</translation>
    </message>
    <message>
        <source>holds a &quot;=&quot;</source>
        <translation>obsahuje „=“</translation>
    </message>
    <message>
        <source>starts with &quot;[&quot;, &quot;;&quot; or &quot;#&quot;</source>
        <translation>začíná znakem „[“, „;“ nebo „#“</translation>
    </message>
    <message>
        <source>holds characters that the file cannot store</source>
        <translation>obsahuje znaky, které soubor nedokáže uložit</translation>
    </message>
    <message>
        <source>cannot be stored</source>
        <translation>nemůže být uložena</translation>
    </message>
    <message>
        <source>section name</source>
        <translation>název oddílu</translation>
    </message>
    <message>
        <source>key name</source>
        <translation>název klíče</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; %3.</source>
        <translation>Hodnota „%2“ (%1) %3.</translation>
    </message>
    <message>
        <source>it holds none of the keys of a campaign file</source>
        <translation>neobsahuje žádný z klíčů souboru kampaně</translation>
    </message>
    <message>
        <source>This mission file is not in the missions folder %1, so the simulator will not find it:</source>
        <translation>Tento soubor mise není ve složce misí %1, takže jej simulátor nenajde:</translation>
    </message>
    <message>
        <source>These mission files are not in the missions folder %1, so the simulator will not find them:</source>
        <translation>Tyto soubory misí nejsou ve složce misí %1, takže je simulátor nenajde:</translation>
    </message>
    <message>
        <source>not a file but a folder</source>
        <translation>je složka, nikoli soubor</translation>
    </message>
    <message>
        <source>not a file but a named pipe</source>
        <translation>je pojmenovaná roura, nikoli soubor</translation>
    </message>
    <message>
        <source>not a file but a socket</source>
        <translation>je soket, nikoli soubor</translation>
    </message>
    <message>
        <source>not a file but a device</source>
        <translation>je zařízení, nikoli soubor</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>není soubor</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 až %2</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>thajská</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>středoevropská</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>cyrilická</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>západoevropská</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>řecká</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>turecká</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>hebrejská</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>arabská</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>baltská</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>vietnamská</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source> The simulator reads the file in the code page Windows is set to, so the values must be in letters it holds.</source>
        <translation> Simulátor čte soubor v kódové stránce, na kterou jsou nastavena Windows, takže hodnoty smějí obsahovat jen písmena, která tato stránka má.</translation>
    </message>
    <message>
        <source> No code page that Kestavon writes holds them all.</source>
        <translation> Žádná kódová stránka, ve které Kestavon zapisuje, neobsahuje je všechny.</translation>
    </message>
    <message>
        <source> To store them, start Kestavon with --code-page %1, or in a locale whose language uses code page %1 (%2), such as %3, and run the simulator in that locale too.</source>
        <translation> Chcete-li je uložit, spusťte Kestavon s volbou --code-page %1 nebo v národním prostředí jazyka, který používá kódovou stránku %1 (%2), například %3, a v tomtéž prostředí spouštějte i simulátor.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; will be stored as &quot;%3&quot; (%4).</source>
        <translation>%1 „%2“ bude uloženo jako „%3“ (%4).</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is read by the simulator as &quot;%3&quot;.</source>
        <translation>%1 „%2“ simulátor přečte jako „%3“.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is entered twice.</source>
        <translation>%1 „%2“ je zadáno dvakrát.</translation>
    </message>
    <message>
        <source>The campaign file %1 already exists; Generate Campaign will ask before replacing it.</source>
        <translation>Soubor kampaně %1 už existuje; „Vytvořit kampaň“ se před jeho nahrazením zeptá.</translation>
    </message>
    <message>
        <source>The missions folder %1 holds no mission file &quot;%2&quot;.</source>
        <translation>Složka misí %1 neobsahuje soubor mise „%2“.</translation>
    </message>
    <message>
        <source>The byte %1 is no character in %2: most often the trace of a file saved in another encoding.</source>
        <translation>Bajt %1 není v %2 žádný znak: nejčastěji stopa souboru uloženého v jiném kódování.</translation>
    </message>
    <message>
        <source>The section [%1] stands already, on line %2; the simulator reads only the first.</source>
        <translation>Oddíl [%1] už je na řádku %2; simulátor čte jen první.</translation>
    </message>
    <message>
        <source>The simulator ignores this line: it stands before any section.</source>
        <translation>Simulátor tento řádek přeskočí: stojí před prvním oddílem.</translation>
    </message>
    <message>
        <source>The key %1 stands already, on line %2; the simulator reads the first.</source>
        <translation>Klíč %1 už je na řádku %2; simulátor čte první.</translation>
    </message>
    <message>
        <source>The simulator ignores this line: it is neither a section nor a key with &quot;=&quot;.</source>
        <translation>Simulátor tento řádek přeskočí: není to oddíl ani klíč se znakem „=“.</translation>
    </message>
    <message>
        <source>The simulator reads the pilots of [Pilot.0] to [Pilot.%1] only, not this section.</source>
        <translation>Simulátor čte piloty jen z oddílů [Pilot.0] až [Pilot.%1], ne z tohoto.</translation>
    </message>
    <message>
        <source>The simulator reads the missions mission.0 to mission.%1 only, not this key.</source>
        <translation>Simulátor čte jen mise mission.0 až mission.%1, ne tento klíč.</translation>
    </message>
    <message>
        <source>Keys of the campaign file are missing, which the simulator reads as empty: %1.</source>
        <translation>Chybí klíče souboru kampaně, které simulátor přečte jako prázdné: %1.</translation>
    </message>
    <message>
        <source>You may not write in the folder %1: it lies in Program Files, where Windows lets only administrators write. Choose a Campaigns folder that the simulator reads (Main › Campaigns Folder...), start Kestavon as administrator, or give your Windows account the right to write in that folder.</source>
        <translation>Do složky %1 nemáte oprávnění zapisovat: leží v Program Files, kam Windows dovoluje zapisovat jen správcům. Zvolte složku kampaní, kterou simulátor čte (Hlavní › Složka kampaní...), spusťte Kestavon jako správce, nebo dejte svému účtu Windows právo zapisovat do této složky.</translation>
    </message>
</context>
</TS>
