<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Language</name>
        <message>
            <source>LANGID</source>
            <translation>1036</translation>
        </message>
    </context>
    <context>
        <name>plorvane::TContactPage</name>
        <message>
            <source>Contact Us</source>
            <translation>Nous contacter</translation>
        </message>
        <message>
            <source>Whether you have any problems with our software or want to submit feedback, Please contact us </source>
            <translation>Que vous rencontriez un problème avec notre logiciel ou que vous souhaitiez nous faire part de vos remarques, contactez-nous.</translation>
        </message>
        <message>
            <source>Write to support</source>
            <translation>Écrire au support</translation>
        </message>
        <message>
            <source>We are here for you, feel free to contact us with any issues or comments.</source>
            <translation>Nous sommes là pour vous : n’hésitez pas à nous écrire pour toute question ou remarque.</translation>
        </message>
        <message>
            <source>Open the Brackwater Labs web site</source>
            <translation>Ouvrir le site web de Brackwater Labs</translation>
        </message>
        <message>
            <source>Visit our homepage and see what other products we have for you.</source>
            <translation>Visitez notre site web et découvrez nos autres produits.</translation>
        </message>
    </context>
    <context>
        <name>plorvane::THelpWindow</name>
        <message>
            <source>Plorvane Pro Help</source>
            <translation>Aide de Plorvane Pro</translation>
        </message>
        <message>
            <source>Contents</source>
            <translation>Sommaire</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Précédent</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Suivant</translation>
        </message>
        <message>
            <source>Find in this page</source>
            <translation>Rechercher dans cette page</translation>
        </message>
        <message>
            <source>The help could not be found. It belongs in the folder %1.</source>
            <translation>L’aide est introuvable. Elle doit se trouver dans le dossier %1.</translation>
        </message>
    </context>
    <context>
        <name>plorvane::TIconAnalyzerPage</name>
        <message>
            <source>Copy</source>
            <translation>Copier</translation>
        </message>
        <message>
            <source>Save as...</source>
            <translation>Enregistrer sous...</translation>
        </message>
        <message>
            <source>PNG Picture (*.png);;Bitmap (*.bmp)</source>
            <translation>Image PNG (*.png);;Bitmap (*.bmp)</translation>
        </message>
        <message>
            <source>The picture could not be saved as %1.</source>
            <translation>Impossible d’enregistrer l’image sous %1.</translation>
        </message>
        <message>
            <source>Icon Analyzer</source>
            <translation>Analyse d’icône</translation>
        </message>
        <message>
            <source>&amp;Load Icon</source>
            <translation>&amp;Charger une icône</translation>
        </message>
        <message>
            <source>Click here to &lt;b&gt;Load Icon&lt;/b&gt; into the Browser</source>
            <translation>Cliquez ici pour &lt;b&gt;charger une icône&lt;/b&gt; dans la visionneuse</translation>
        </message>
        <message>
            <source>Icon Preview</source>
            <translation>Aperçu de l’icône</translation>
        </message>
        <message>
            <source>&lt;b&gt;Hint&lt;/b&gt;: you can rightclick on the image to &lt;b&gt;copy&lt;/b&gt; or &lt;b&gt;save as&lt;/b&gt;...</source>
            <translation>&lt;b&gt;Astuce&lt;/b&gt; : un clic droit sur l’image permet de la &lt;b&gt;copier&lt;/b&gt; ou de l’&lt;b&gt;enregistrer&lt;/b&gt;...</translation>
        </message>
        <message>
            <source>Transparency</source>
            <translation>Transparence</translation>
        </message>
        <message>
            <source>Jump to First Subitem</source>
            <translation>Aller à la première image</translation>
        </message>
        <message>
            <source>Jump to Previous Subitem</source>
            <translation>Aller à l’image précédente</translation>
        </message>
        <message>
            <source>Jump to Next Subitem</source>
            <translation>Aller à l’image suivante</translation>
        </message>
        <message>
            <source>Jump to Last Subitem</source>
            <translation>Aller à la dernière image</translation>
        </message>
        <message>
            <source>Structure Details</source>
            <translation>Structure du fichier</translation>
        </message>
        <message>
            <source>Load Icon</source>
            <translation>Charger une icône</translation>
        </message>
        <message>
            <source>Ico Files</source>
            <translation>Fichiers d’icône</translation>
        </message>
    </context>
    <context>
        <name>plorvane::TPlorvaneApplication</name>
        <message>
            <source>An unknown error occurred.</source>
            <translation>Une erreur inconnue s’est produite.</translation>
        </message>
    </context>
    <context>
        <name>plorvane::TPlorvaneMainForm</name>
        <message>
            <source>Processing</source>
            <translation>Traitement</translation>
        </message>
        <message>
            <source>Source Files :</source>
            <translation>Fichiers source :</translation>
        </message>
        <message>
            <source>Processed Files :</source>
            <translation>Fichiers traités :</translation>
        </message>
        <message>
            <source>Elapsed Time:</source>
            <translation>Temps écoulé :</translation>
        </message>
        <message>
            <source>Current File :</source>
            <translation>Fichier en cours :</translation>
        </message>
        <message>
            <source>Process Finished.</source>
            <translation>Traitement terminé.</translation>
        </message>
        <message>
            <source>File(s) successfully converted.</source>
            <translation>fichier(s) converti(s) avec succès.</translation>
        </message>
        <message>
            <source>Hint: your converted Icons are located in their source folders. </source>
            <translation>Astuce : vos icônes se trouvent dans les dossiers de leurs images source. </translation>
        </message>
        <message>
            <source>You can specify an output directory in the Icon Settings.</source>
            <translation>Vous pouvez choisir un dossier de destination dans les options d’icône.</translation>
        </message>
        <message>
            <source>Hint: your converted Icons are located in your specified output directory. </source>
            <translation>Astuce : vos icônes se trouvent dans le dossier de destination choisi. </translation>
        </message>
        <message>
            <source>Click here to open this directory.</source>
            <translation>Cliquez ici pour ouvrir ce dossier.</translation>
        </message>
        <message>
            <source>Open Output Directory</source>
            <translation>Ouvrir le dossier</translation>
        </message>
        <message>
            <source>Process Image(s)</source>
            <translation>Traiter les images</translation>
        </message>
        <message>
            <source>File Queue</source>
            <translation>Liste des fichiers</translation>
        </message>
        <message>
            <source>List View</source>
            <translation>Vue en liste</translation>
        </message>
        <message>
            <source>Folder View</source>
            <translation>Vue des dossiers</translation>
        </message>
        <message>
            <source>View Selected Files as a &lt;b&gt;List&lt;/b&gt;.</source>
            <translation>Afficher les fichiers choisis sous forme de &lt;b&gt;liste&lt;/b&gt;.</translation>
        </message>
        <message>
            <source>View Selected Files as a &lt;b&gt;Tree Structure&lt;/b&gt;.</source>
            <translation>Afficher les fichiers choisis sous forme d’&lt;b&gt;arborescence&lt;/b&gt;.</translation>
        </message>
        <message>
            <source>Image Path</source>
            <translation>Chemin de l’image</translation>
        </message>
        <message>
            <source>Image Kind</source>
            <translation>Type d’image</translation>
        </message>
        <message>
            <source>Image Size</source>
            <translation>Taille de l’image</translation>
        </message>
        <message>
            <source>File Name</source>
            <translation>Nom du fichier</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Taille</translation>
        </message>
        <message>
            <source>Thumb View</source>
            <translation>Vue en miniatures</translation>
        </message>
        <message>
            <source>FolderView</source>
            <translation>Vue des dossiers</translation>
        </message>
        <message>
            <source>&amp;Add Image(s)</source>
            <translation>&amp;Ajouter des images</translation>
        </message>
        <message>
            <source>&amp;Remove Selected</source>
            <translation>&amp;Retirer la sélection</translation>
        </message>
        <message>
            <source>Clear &amp;List</source>
            <translation>&amp;Vider la liste</translation>
        </message>
        <message>
            <source>&amp;Convert Images</source>
            <translation>&amp;Convertir les images</translation>
        </message>
        <message>
            <source>Quick &amp;Convert</source>
            <translation>Conversion &amp;rapide</translation>
        </message>
        <message>
            <source>&lt;b&gt;Add Image(s)&lt;/b&gt; to File List.</source>
            <translation>&lt;b&gt;Ajouter des images&lt;/b&gt; à la liste.</translation>
        </message>
        <message>
            <source>&lt;b&gt;Remove&lt;/b&gt; selected Image from File List.</source>
            <translation>&lt;b&gt;Retirer&lt;/b&gt; l’image sélectionnée de la liste.</translation>
        </message>
        <message>
            <source>&lt;b&gt;Remove&lt;/b&gt; all Images from File List.</source>
            <translation>&lt;b&gt;Retirer&lt;/b&gt; toutes les images de la liste.</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Aperçu</translation>
        </message>
        <message>
            <source>Show or Hide &lt;b&gt;Preview&lt;/b&gt; of selected Image.</source>
            <translation>Afficher ou masquer l’&lt;b&gt;aperçu&lt;/b&gt; de l’image sélectionnée.</translation>
        </message>
        <message>
            <source>Add Images from &amp;Folder</source>
            <translation>Ajouter les images d’un &amp;dossier</translation>
        </message>
        <message>
            <source>&amp;Delete Image</source>
            <translation>&amp;Retirer l’image</translation>
        </message>
        <message>
            <source>&amp;Clear List</source>
            <translation>&amp;Vider la liste</translation>
        </message>
        <message>
            <source>View</source>
            <translation>Affichage</translation>
        </message>
        <message>
            <source>Start Plorvane Convertion</source>
            <translation>Lancer la conversion</translation>
        </message>
        <message>
            <source>Quick Start Guide</source>
            <translation>Guide de démarrage</translation>
        </message>
        <message>
            <source>Support</source>
            <translation>Assistance</translation>
        </message>
        <message>
            <source>Contact Us</source>
            <translation>Nous contacter</translation>
        </message>
        <message>
            <source>Brackwater Web Site</source>
            <translation>Site web de Brackwater</translation>
        </message>
        <message>
            <source>About</source>
            <translation>À propos de $AppName</translation>
        </message>
        <message>
            <source>Icon Options</source>
            <translation>Options d’icône</translation>
        </message>
        <message>
            <source>Program Options</source>
            <translation>Programme</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Résolution</translation>
        </message>
        <message>
            <source>As Is</source>
            <translation>D’origine</translation>
        </message>
        <message>
            <source>16x16</source>
            <translation>16x16</translation>
        </message>
        <message>
            <source>24x24</source>
            <translation>24x24</translation>
        </message>
        <message>
            <source>32x32</source>
            <translation>32x32</translation>
        </message>
        <message>
            <source>48x48</source>
            <translation>48x48</translation>
        </message>
        <message>
            <source>64x64</source>
            <translation>64x64</translation>
        </message>
        <message>
            <source>128x128</source>
            <translation>128x128</translation>
        </message>
        <message>
            <source>256x256</source>
            <translation>256x256</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Autre</translation>
        </message>
        <message>
            <source>Width </source>
            <translation>Largeur</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Hauteur</translation>
        </message>
        <message>
            <source>Resampling Filter:</source>
            <translation>Filtre de mise à l’échelle :</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Aucun</translation>
        </message>
        <message>
            <source>Shrink to fit</source>
            <translation>Réduire</translation>
        </message>
        <message>
            <source>Zoom to fit</source>
            <translation>Agrandir</translation>
        </message>
        <message>
            <source>Transparency</source>
            <translation>Transparence</translation>
        </message>
        <message>
            <source>Fixed Color</source>
            <translation>Couleur fixe</translation>
        </message>
        <message>
            <source>by Pixel</source>
            <translation>Selon un pixel</translation>
        </message>
        <message>
            <source>Transparency color will be automatically picked from the &lt;b&gt;Left Top Pixel&lt;/b&gt;.</source>
            <translation>La couleur transparente est prise automatiquement du &lt;b&gt;pixel en haut à gauche&lt;/b&gt;.</translation>
        </message>
        <message>
            <source>Transparency color will be automatically picked from the &lt;b&gt;Right Top Pixel&lt;/b&gt;.</source>
            <translation>La couleur transparente est prise automatiquement du &lt;b&gt;pixel en haut à droite&lt;/b&gt;.</translation>
        </message>
        <message>
            <source>Transparency color will be automatically picked from the &lt;b&gt;Left Bottom Pixel&lt;/b&gt;.</source>
            <translation>La couleur transparente est prise automatiquement du &lt;b&gt;pixel en bas à gauche&lt;/b&gt;.</translation>
        </message>
        <message>
            <source>Transparency color will be automatically picked from the &lt;b&gt;Right Bottom Pixel&lt;/b&gt;.</source>
            <translation>La couleur transparente est prise automatiquement du &lt;b&gt;pixel en bas à droite&lt;/b&gt;.</translation>
        </message>
        <message>
            <source>Color Depth</source>
            <translation>Profondeur de couleur</translation>
        </message>
        <message>
            <source>Monochrome (1bit)</source>
            <translation>Monochrome (1 bit)</translation>
        </message>
        <message>
            <source>16 colors (4 bit)</source>
            <translation>16 couleurs (4 bits)</translation>
        </message>
        <message>
            <source>Grayscale (8 bit)</source>
            <translation>Niveaux de gris (8 bits)</translation>
        </message>
        <message>
            <source>256 colors (8 bit)</source>
            <translation>256 couleurs (8 bits)</translation>
        </message>
        <message>
            <source>True Color (24 bit)</source>
            <translation>Couleurs vraies (24 bits)</translation>
        </message>
        <message>
            <source>True Color (32 bit)</source>
            <translation>Couleurs vraies (32 bits)</translation>
        </message>
        <message>
            <source>Destination Directory</source>
            <translation>Dossier de destination</translation>
        </message>
        <message>
            <source>Orginal File Folder</source>
            <translation>Dossier d’origine</translation>
        </message>
        <message>
            <source>Select Destination Directory</source>
            <translation>Ce dossier de destination</translation>
        </message>
        <message>
            <source>Output all resolutions / colors to one ico file</source>
            <translation>Toutes les tailles et couleurs dans un seul fichier ICO</translation>
        </message>
        <message>
            <source>Separate ico files for each resolution / color</source>
            <translation>Un fichier ICO par taille et par couleur</translation>
        </message>
        <message>
            <source>Create separate Folders</source>
            <translation>Créer des dossiers séparés</translation>
        </message>
        <message>
            <source>Overwrite existing Files</source>
            <translation>Remplacer les fichiers existants</translation>
        </message>
        <message>
            <source>Preserve Aspect Ratio.</source>
            <translation>Conserver les proportions.</translation>
        </message>
        <message>
            <source>Select a Filter. Open Help or the Wizard to see details for each Filter.</source>
            <translation>Choisissez un filtre. L’aide et l’assistant décrivent chaque filtre.</translation>
        </message>
        <message>
            <source>If appropriate, the Image will be shrinked to fit the selected Icon Resolution.</source>
            <translation>Si nécessaire, l’image est réduite à la taille d’icône choisie.</translation>
        </message>
        <message>
            <source>If appropriate, the Image will be enlarged to fit the Icon Resolution.</source>
            <translation>Si nécessaire, l’image est agrandie à la taille de l’icône.</translation>
        </message>
        <message>
            <source>&lt;b&gt;Transparency&lt;/b&gt; color will be taken from &lt;b&gt;Source Image&lt;/b&gt;.</source>
            <translation>La couleur de &lt;b&gt;transparence&lt;/b&gt; est celle de l’&lt;b&gt;image source&lt;/b&gt;.</translation>
        </message>
        <message>
            <source>&lt;b&gt;Choose a color&lt;/b&gt; as Transparency.</source>
            <translation>&lt;b&gt;Choisissez la couleur&lt;/b&gt; qui deviendra transparente.</translation>
        </message>
        <message>
            <source>&lt;b&gt;Transparency&lt;/b&gt; color will be automatically picked by selected &lt;b&gt;Pixel&lt;/b&gt;.</source>
            <translation>La couleur de &lt;b&gt;transparence&lt;/b&gt; est prise automatiquement du &lt;b&gt;pixel&lt;/b&gt; choisi.</translation>
        </message>
        <message>
            <source>New Files will be placed in the source Folders.</source>
            <translation>Les nouveaux fichiers sont placés dans les dossiers des images source.</translation>
        </message>
        <message>
            <source>New Files will be placed in a specified directory.</source>
            <translation>Les nouveaux fichiers sont placés dans le dossier indiqué.</translation>
        </message>
        <message>
            <source>Choose your &lt;b&gt;Destination Directory&lt;/b&gt;.</source>
            <translation>Choisissez votre &lt;b&gt;dossier de destination&lt;/b&gt;.</translation>
        </message>
        <message>
            <source>All Resolutions/Colors of your Icon will be saved to one *.ICO File.</source>
            <translation>Toutes les tailles et couleurs de votre icône sont enregistrées dans un seul fichier *.ICO.</translation>
        </message>
        <message>
            <source>All Icons will be saved as separate *.ICO Files</source>
            <translation>Chaque icône est enregistrée dans son propre fichier *.ICO</translation>
        </message>
        <message>
            <source>Each Icon group will be saved in a seperate folder</source>
            <translation>Chaque groupe d’icônes est enregistré dans son propre dossier</translation>
        </message>
        <message>
            <source>Do you wish to overwrite existing Files with the same name?</source>
            <translation>Faut-il remplacer les fichiers existants portant le même nom ?</translation>
        </message>
        <message>
            <source>Resolution, transparency, color depth and destination of your &lt;b&gt;Icons&lt;/b&gt;.</source>
            <translation>Taille, transparence, couleurs et destination de vos &lt;b&gt;icônes&lt;/b&gt;.</translation>
        </message>
        <message>
            <source>Interface language and automatic &lt;b&gt;Updates&lt;/b&gt;.</source>
            <translation>Langue de l’interface et &lt;b&gt;mises à jour&lt;/b&gt; automatiques.</translation>
        </message>
        <message>
            <source>Icon Analyzer</source>
            <translation>Analyse d’icône</translation>
        </message>
        <message>
            <source>Welcome</source>
            <translation>Bienvenue</translation>
        </message>
        <message>
            <source>Life Update</source>
            <translation>Mise à jour en ligne</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>Icon &amp;Wizard</source>
            <translation>&amp;Assistant d’icône</translation>
        </message>
        <message>
            <source>Launch the &lt;b&gt;Icon Wizard&lt;/b&gt;.</source>
            <translation>Lancer l’&lt;b&gt;assistant d’icône&lt;/b&gt;.</translation>
        </message>
        <message>
            <source>&amp;Select Images</source>
            <translation>&amp;Choisir les images</translation>
        </message>
        <message>
            <source>&lt;b&gt;Select&lt;/b&gt; one or more &lt;b&gt;images&lt;/b&gt; for conversion.</source>
            <translation>&lt;b&gt;Choisir&lt;/b&gt; une ou plusieurs &lt;b&gt;images&lt;/b&gt; à convertir.</translation>
        </message>
        <message>
            <source>Set&amp;tings</source>
            <translation>&amp;Options</translation>
        </message>
        <message>
            <source>Set your output directory and customize the icon &lt;b&gt;Options&lt;/b&gt;.</source>
            <translation>Choisir le dossier de destination et régler les &lt;b&gt;options&lt;/b&gt; d’icône.</translation>
        </message>
        <message>
            <source>Convert</source>
            <translation>Convertir</translation>
        </message>
        <message>
            <source>Click here to &lt;b&gt;convert&lt;/b&gt; your selected images.</source>
            <translation>Cliquez ici pour &lt;b&gt;convertir&lt;/b&gt; les images choisies.</translation>
        </message>
        <message>
            <source>Icon &amp;Viewer</source>
            <translation>&amp;Visionneuse</translation>
        </message>
        <message>
            <source>Icon into the &lt;b&gt;Browser&lt;/b&gt;, view your *.ico files..</source>
            <translation>Ouvrez vos fichiers *.ico dans la &lt;b&gt;visionneuse&lt;/b&gt;.</translation>
        </message>
        <message>
            <source>&amp;Updates</source>
            <translation>&amp;Mises à jour</translation>
        </message>
        <message>
            <source>Check for &lt;b&gt;Updates&lt;/b&gt;.</source>
            <translation>Rechercher des &lt;b&gt;mises à jour&lt;/b&gt;.</translation>
        </message>
        <message>
            <source>View &amp;Results</source>
            <translation>&amp;Résultats</translation>
        </message>
        <message>
            <source>Review &lt;b&gt;Results&lt;/b&gt; from last conversion.</source>
            <translation>Voir les &lt;b&gt;résultats&lt;/b&gt; de la dernière conversion.</translation>
        </message>
        <message>
            <source>About &amp; Help</source>
            <translation>À propos &amp; aide</translation>
        </message>
        <message>
            <source>Back to Main Page</source>
            <translation>Retour à l’accueil</translation>
        </message>
        <message>
            <source>Get started in 3 easy steps:&lt;br&gt;   1. "Select Images", &lt;br&gt;   2. customize "Settings", &lt;br&gt;   3. Hit "Convert".</source>
            <translation>Démarrez en 3 étapes simples :&lt;br&gt;   1. « Choisir les images », &lt;br&gt;   2. réglez les « Options », &lt;br&gt;   3. cliquez sur « Convertir ».</translation>
        </message>
        <message>
            <source>Visit the Brackwater Website.</source>
            <translation>Visiter le site web de Brackwater.</translation>
        </message>
        <message>
            <source>Application Settings</source>
            <translation>Paramètres du programme</translation>
        </message>
        <message>
            <source>Interface Language</source>
            <translation>Langue de l’interface</translation>
        </message>
        <message>
            <source>Select your preferred Language.</source>
            <translation>Choisissez votre langue préférée.</translation>
        </message>
        <message>
            <source>Automatically check for Updates.</source>
            <translation>Rechercher automatiquement les mises à jour.</translation>
        </message>
        <message>
            <source>The Application will automatically check for Updates on launch.</source>
            <translation>Le programme recherche les mises à jour à chaque démarrage.</translation>
        </message>
        <message>
            <source>Open Icon Wizard: &lt;br&gt;If you are new to &lt;b&gt;Plorvane&lt;/b&gt;, try the easy to use &lt;b&gt;IconWizard&lt;/b&gt; View.</source>
            <translation>Ouvrir l’assistant d’icône : &lt;br&gt;Si vous découvrez &lt;b&gt;Plorvane&lt;/b&gt;, essayez l’&lt;b&gt;assistant d’icône&lt;/b&gt;, simple à utiliser.</translation>
        </message>
        <message>
            <source>Visit the Brackwater Labs Website to learn more about other products and releases.</source>
            <translation>Découvrez les autres produits et les nouvelles versions sur le site web de Brackwater Labs.</translation>
        </message>
    </context>
    <context>
        <name>plorvane::TqmxAboutForm</name>
        <message>
            <source>About</source>
            <translation>À propos</translation>
        </message>
        <message>
            <source>Homepage:</source>
            <translation>Site web :</translation>
        </message>
        <message>
            <source>Contact Email:</source>
            <translation>E-mail de contact :</translation>
        </message>
        <message>
            <source>Visit Homepage</source>
            <translation>Visiter le site</translation>
        </message>
        <message>
            <source>Tell a Friend</source>
            <translation>Recommander</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Aide</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Open in Browser</source>
            <translation>Ouvrir dans le navigateur</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copier</translation>
        </message>
        <message>
            <source>Open Contact Form in Browser</source>
            <translation>Ouvrir le formulaire de contact dans le navigateur</translation>
        </message>
        <message>
            <source>Create Mail in Default Mail Client</source>
            <translation>Rédiger un e-mail dans la messagerie par défaut</translation>
        </message>
        <message>
            <source>Version: %s</source>
            <translation>Version : %s</translation>
        </message>
        <message>
            <source>Have a look at %1</source>
            <translation>Découvre %1</translation>
        </message>
        <message>
            <source>Hello,

I make my Windows icons with %1. You can find it here: %2</source>
            <translation>Bonjour,

je crée mes icônes Windows avec %1. Tu le trouveras ici : %2</translation>
        </message>
    </context>
    <context>
        <name>plorvane::TOpenPictureDialog</name>
        <message>
            <source>Open</source>
            <translation>Ouvrir</translation>
        </message>
    </context>
</TS>
