<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>DocumentOpener</name>
    <message>
        <source>no program on this computer can open it</source>
        <translation>žádný program na tomto počítači jej neumí otevřít</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>neexistuje</translation>
    </message>
    <message>
        <source>Windows did not allow it to be opened</source>
        <translation>Windows nedovolily jej otevřít</translation>
    </message>
    <message>
        <source>xdg-open, which opens documents on this desktop, did not understand the request</source>
        <translation>xdg-open, který otevírá dokumenty na této ploše, nerozuměl požadavku</translation>
    </message>
    <message>
        <source>Windows could not open it (error %1)</source>
        <translation>Windows jej nemohly otevřít (chyba %1)</translation>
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
        <translation>Vaše jméno:</translation>
    </message>
    <message>
        <source>Generate Campaign</source>
        <translation>Vytvořit kampaň</translation>
    </message>
    <message>
        <source>Exit Kestavon</source>
        <translation>Ukončit Kestavon</translation>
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
</TS>
