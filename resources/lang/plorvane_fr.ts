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
        <message>
            <source>Not found</source>
            <translation>Introuvable</translation>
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
        <message>
            <source>%1 is not an icon file: its type word is %2, an icon's is 1.</source>
            <translation>%1 n’est pas un fichier d’icône : son mot de type vaut %2, celui d’une icône vaut 1.</translation>
        </message>
        <message>
            <source>%1 is not an icon file.</source>
            <translation>%1 n’est pas un fichier d’icône.</translation>
        </message>
        <message>
            <source>This icon file is damaged: %1</source>
            <translation>Ce fichier d’icône est endommagé : %1</translation>
        </message>
        <message>
            <source>This image cannot be drawn: %1</source>
            <translation>Cette image ne peut pas être affichée : %1</translation>
        </message>
        <message>
            <source>(%1 x %2 x %3 bit)</source>
            <translation>(%1 x %2 x %3 bits)</translation>
        </message>
        <message>
            <source>(%1 x %2 x %3 bit PNG)</source>
            <translation>(%1 x %2 x %3 bits PNG)</translation>
        </message>
    </context>
    <context>
        <name>plorvane::TReportView</name>
        <message>
            <source>Copy</source>
            <translation>Copier</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Tout sélectionner</translation>
        </message>
    </context>
    <context>
        <name>plorvane::TIconWizard</name>
        <message>
            <source>Wizard Start Page</source>
            <translation>Page d'accueil de l'assistant</translation>
        </message>
        <message>
            <source>File List</source>
            <translation>Liste des fichiers</translation>
        </message>
        <message>
            <source>&lt;b&gt;File List&lt;/b&gt;&lt;BR&gt;Add Files You wish to convert to Icons. &lt;br&gt;&lt;br&gt;Hint: You can use either the List View or a Tree View.</source>
            <translation>&lt;b&gt;Liste des fichiers&lt;/b&gt;&lt;BR&gt;Ajoutez les fichiers que vous souhaitez convertir en icônes. &lt;br&gt;&lt;br&gt;Astuce : vous pouvez utiliser la vue en liste ou la vue arborescente.</translation>
        </message>
        <message>
            <source>Resolution and Filter Options</source>
            <translation>Résolution et filtre</translation>
        </message>
        <message>
            <source>&lt;b&gt;Output Properties: Resolution and Filter Options&lt;/b&gt;&lt;BR&gt;Select what resolutions you need your Icons to have and which Filters will be used. &lt;BR&gt;&lt;BR&gt;Hint: Multiple Resolution selections will result in multiple Icons being created.</source>
            <translation>&lt;b&gt;Sortie : résolution et filtre&lt;/b&gt;&lt;BR&gt;Choisissez les résolutions de vos icônes et le filtre à utiliser. &lt;BR&gt;&lt;BR&gt;Astuce : chaque résolution choisie donne une icône de plus.</translation>
        </message>
        <message>
            <source>Transparency and Color Settings</source>
            <translation>Transparence et couleurs</translation>
        </message>
        <message>
            <source>&lt;b&gt;Output Properties: Transparency and Color Settings&lt;/b&gt;&lt;BR&gt;Select Color Depth for your Icons and choose the way Transparency has to be applied. </source>
            <translation>&lt;b&gt;Sortie : transparence et couleurs&lt;/b&gt;&lt;BR&gt;Choisissez la profondeur de couleur de vos icônes et la manière d'appliquer la transparence. </translation>
        </message>
        <message>
            <source>Saving Options</source>
            <translation>Options d'enregistrement</translation>
        </message>
        <message>
            <source>&lt;b&gt;Output Properties: Saving Options&lt;/b&gt;&lt;BR&gt;Select the Folder where to create your Icons.</source>
            <translation>&lt;b&gt;Sortie : options d'enregistrement&lt;/b&gt;&lt;BR&gt;Choisissez le dossier où créer vos icônes.</translation>
        </message>
        <message>
            <source>Start Icon Processing</source>
            <translation>Lancer la création des icônes</translation>
        </message>
        <message>
            <source>This filter is also relatively fast and produces smooth image.</source>
            <translation>Ce filtre est lui aussi assez rapide et donne une image lisse.</translation>
        </message>
        <message>
            <source>This filter produces sharp transition lines and is relatively fast. It produces reasonably good results with a little smoothing for both reduction and magnification.</source>
            <translation>Ce filtre produit des transitions nettes et reste assez rapide. Il donne de bons résultats, avec un léger lissage, aussi bien en réduction qu'en agrandissement.</translation>
        </message>
        <message>
            <source>The Hermite method creates noticeable smoothing but maintains a good degree of sharpness. It is relatively fast.</source>
            <translation>La méthode Hermite lisse de façon visible tout en gardant une bonne netteté. Elle est assez rapide.</translation>
        </message>
        <message>
            <source>This filter is also relatively fast and produces smooth image, bordering on soft.</source>
            <translation>Ce filtre est lui aussi assez rapide et donne une image lisse, presque douce.</translation>
        </message>
        <message>
            <source>This method does not produce sharp transitions and may cause excessive blurring. It has the advantage of dampening noise and JPEG artifacts. B-spline is one of the slower filters.</source>
            <translation>Cette méthode ne produit pas de transitions nettes et peut rendre l'image trop floue. Elle a l'avantage d'atténuer le bruit et les artefacts JPEG. La B-spline est l'un des filtres les plus lents.</translation>
        </message>
        <message>
            <source>This is a slow method but it usually produces the sharpest images. Under certain conditions, it may introduce some ringing patterns and emphasize JPEG artifacts.</source>
            <translation>C'est une méthode lente, mais elle donne en général les images les plus nettes. Dans certains cas, elle peut créer des halos (ringing) et accentuer les artefacts JPEG.</translation>
        </message>
        <message>
            <source>Resizing with this algorithm produces no sharp transitions and tends to be a good compromise between the "ringing" effect of Lanczos and "blurring" of other methods.The Mitchell algorithm produces good results when enlarging pictures. It is also one of the slower filters.</source>
            <translation>Ce redimensionnement ne produit pas de transitions brusques et offre en général un bon compromis entre l'effet de « ringing » de Lanczos et le « flou » des autres méthodes. L'algorithme de Mitchell donne de bons résultats pour agrandir une image. C'est aussi l'un des filtres les plus lents.</translation>
        </message>
        <message>
            <source>The image is simply stretched to the new size. This is the fastest method but produces the least smoothing.</source>
            <translation>L'image est simplement étirée à la nouvelle taille. C'est la méthode la plus rapide, mais celle qui lisse le moins.</translation>
        </message>
        <message>
            <source>Plorvane Pro Icon Wizard</source>
            <translation>Assistant d'icônes Plorvane Pro</translation>
        </message>
        <message>
            <source>Icon Wizard</source>
            <translation>Assistant d'icônes</translation>
        </message>
        <message>
            <source>WIZARD</source>
            <translation>ASSISTANT</translation>
        </message>
        <message>
            <source>This wizard leads you in a few steps from your pictures to finished icons: add the files, choose the sizes and the filter, the transparency and the colors, and the folder for your icons.&lt;br&gt;&lt;br&gt;Click &lt;b&gt;NEXT&lt;/b&gt; to begin.</source>
            <translation>Cet assistant vous mène en quelques étapes de vos images à des icônes prêtes : ajoutez les fichiers, choisissez les tailles et le filtre, la transparence et les couleurs, puis le dossier de vos icônes.&lt;br&gt;&lt;br&gt;Cliquez sur &lt;b&gt;SUIVANT&lt;/b&gt; pour commencer.</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Résolution</translation>
        </message>
        <message>
            <source>Resampling Filter</source>
            <translation>Filtre de rééchantillonnage</translation>
        </message>
        <message>
            <source>Transparency</source>
            <translation>Transparence</translation>
        </message>
        <message>
            <source>Color Depth</source>
            <translation>Profondeur de couleur</translation>
        </message>
        <message>
            <source>Destination Directory</source>
            <translation>Dossier de destination</translation>
        </message>
        <message>
            <source>&amp;NEXT</source>
            <translation>&amp;SUIVANT</translation>
        </message>
        <message>
            <source>&amp;FINISH</source>
            <translation>&amp;TERMINER</translation>
        </message>
        <message>
            <source>&amp;RUN AGAIN</source>
            <translation>&amp;RELANCER</translation>
        </message>
        <message>
            <source>&lt;b&gt;Next Step&lt;/b&gt;: </source>
            <translation>&lt;b&gt;Étape suivante&lt;/b&gt; : </translation>
        </message>
        <message>
            <source>&amp;BACK</source>
            <translation>&amp;PRÉCÉDENT</translation>
        </message>
        <message>
            <source>&lt;b&gt;Back to Previous Step&lt;/b&gt;: </source>
            <translation>&lt;b&gt;Retour à l'étape précédente&lt;/b&gt; : </translation>
        </message>
        <message>
            <source>&amp;HELP</source>
            <translation>&amp;AIDE</translation>
        </message>
        <message>
            <source>Load the &lt;b&gt;Help Content&lt;/b&gt;.</source>
            <translation>Ouvrir l'&lt;b&gt;aide&lt;/b&gt;.</translation>
        </message>
        <message>
            <source> &amp;Close Wizard</source>
            <translation> &amp;Fermer l'assistant</translation>
        </message>
        <message>
            <source>&lt;b&gt;Close the Wizard&lt;/b&gt; and Return to Main Application</source>
            <translation>&lt;b&gt;Fermer l'assistant&lt;/b&gt; et revenir à la fenêtre principale</translation>
        </message>
        <message>
            <source>No Files selected.</source>
            <translation>Aucun fichier sélectionné.</translation>
        </message>
    </context>
    <context>
        <name>plorvane::TOpenPictureDialog</name>
        <message>
            <source>Open</source>
            <translation>Ouvrir</translation>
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
            <source>File Queue</source>
            <translation>Liste des fichiers</translation>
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
            <source>Open Icon Wizard: &lt;br&gt;If you are new to &lt;b&gt;Plorvane&lt;/b&gt;, try the easy to use &lt;b&gt;IconWizard&lt;/b&gt; View.</source>
            <translation>Ouvrir l’assistant d’icône : &lt;br&gt;Si vous découvrez &lt;b&gt;Plorvane&lt;/b&gt;, essayez l’&lt;b&gt;assistant d’icône&lt;/b&gt;, simple à utiliser.</translation>
        </message>
        <message>
            <source>Visit the Brackwater Labs Website to learn more about other products and releases.</source>
            <translation>Découvrez les autres produits et les nouvelles versions sur le site web de Brackwater Labs.</translation>
        </message>
        <message>
            <source>images to Windows icons</source>
            <translation>des images aux icônes Windows</translation>
        </message>
        <message>
            <source>Icon sizes 16 to 256 px  ·  1 to 32 bit colour</source>
            <translation>Icônes de 16 à 256 px  ·  couleurs de 1 à 32 bits</translation>
        </message>
        <message>
            <source>Drop images on the queue or pick them with Select Images.</source>
            <translation>Déposez vos images dans la liste des fichiers.</translation>
        </message>
    </context>
    <context>
        <name>plorvane::TqmxAboutForm</name>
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
        <name>plorvane::TqmxSmartUpdate</name>
        <message>
            <source>$AppName Updates</source>
            <translation>Mises à jour de $AppName</translation>
        </message>
        <message>
            <source>Download the latest updates!</source>
            <translation>Téléchargez les dernières mises à jour !</translation>
        </message>
        <message>
            <source>Checking For Updates...</source>
            <translation>Recherche de mises à jour...</translation>
        </message>
        <message>
            <source>New Version Found.</source>
            <translation>Nouvelle version trouvée.</translation>
        </message>
        <message>
            <source>Do you wish to proceed with automatic Update?</source>
            <translation>Voulez-vous poursuivre la mise à jour automatique ?</translation>
        </message>
        <message>
            <source>New Version:</source>
            <translation>Nouvelle version :</translation>
        </message>
        <message>
            <source>No Updates available</source>
            <translation>Aucune mise à jour disponible</translation>
        </message>
        <message>
            <source>There are no new updates available.</source>
            <translation>Aucune nouvelle mise à jour n'est disponible.</translation>
        </message>
        <message>
            <source>You have the latest version.</source>
            <translation>Vous disposez déjà de la dernière version.</translation>
        </message>
        <message>
            <source>Step 1 / 2: Download in Progress...</source>
            <translation>Étape 1 / 2 : téléchargement en cours...</translation>
        </message>
        <message>
            <source>Downloading Updates. Please wait...</source>
            <translation>Téléchargement des mises à jour. Veuillez patienter...</translation>
        </message>
        <message>
            <source>Step 2 / 2: Application Restart</source>
            <translation>Étape 2 / 2 : redémarrage de l'application</translation>
        </message>
        <message>
            <source>This application needs to be restarted to apply the updates.</source>
            <translation>L'application doit être redémarrée pour appliquer les mises à jour.</translation>
        </message>
        <message>
            <source>Confirm to restart now.</source>
            <translation>Confirmez pour redémarrer maintenant.</translation>
        </message>
        <message>
            <source>Update Successful</source>
            <translation>Mise à jour réussie</translation>
        </message>
        <message>
            <source>Update Failed</source>
            <translation>Échec de la mise à jour</translation>
        </message>
        <message>
            <source>Connection to server failed</source>
            <translation>La connexion au serveur a échoué</translation>
        </message>
        <message>
            <source>Click below for details.</source>
            <translation>Cliquez ci-dessous pour afficher les détails.</translation>
        </message>
        <message>
            <source>Please check your internet connection or go to our website to download the newest version of this software.</source>
            <translation>Veuillez vérifier votre connexion Internet ou télécharger la dernière version de ce logiciel sur notre site web.</translation>
        </message>
        <message>
            <source>Click here to visit Download Page</source>
            <translation>Cliquez ici pour ouvrir la page de téléchargement</translation>
        </message>
        <message>
            <source>The update could not be saved: the disk is full or cannot be written.</source>
            <translation>La mise à jour n'a pas pu être enregistrée : le disque est plein ou protégé en écriture.</translation>
        </message>
        <message>
            <source>The update could not be verified and was discarded.</source>
            <translation>La mise à jour n'a pas pu être vérifiée et a été supprimée.</translation>
        </message>
        <message>
            <source>The server's address or its redirect to another address was refused.</source>
            <translation>L'adresse du serveur ou sa redirection vers une autre adresse a été refusée.</translation>
        </message>
        <message>
            <source>The server sent the update too slowly or stopped sending it.</source>
            <translation>Le serveur a envoyé la mise à jour trop lentement ou a cessé de l'envoyer.</translation>
        </message>
        <message>
            <source>Please go to our website to download the newest version of this software.</source>
            <translation>Veuillez télécharger la dernière version de ce logiciel sur notre site web.</translation>
        </message>
        <message>
            <source>Administrator Account required to proceed.</source>
            <translation>Un compte administrateur est nécessaire pour continuer.</translation>
        </message>
        <message>
            <source>Please contact administrator or go to our website to download the newest version of this software.</source>
            <translation>Veuillez contacter votre administrateur ou télécharger la dernière version de ce logiciel sur notre site web.</translation>
        </message>
        <message>
            <source>Download the Latest $AppName Updates</source>
            <translation>Télécharger les dernières mises à jour de $AppName</translation>
        </message>
        <message>
            <source>Your Version:</source>
            <translation>Votre version :</translation>
        </message>
        <message>
            <source>Press the "$Caption" Button below to begin.</source>
            <translation>Cliquez sur le bouton « $Caption » ci-dessous pour commencer.</translation>
        </message>
        <message>
            <source>Update Now</source>
            <translation>Mettre à jour</translation>
        </message>
        <message>
            <source>Overall Progress...</source>
            <translation>Progression globale...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Download Details</source>
            <translation>Détails du téléchargement</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Show Details</source>
            <translation>Afficher les détails</translation>
        </message>
        <message>
            <source>Proxy Settings</source>
            <translation>Paramètres du proxy</translation>
        </message>
        <message>
            <source>Restart Program</source>
            <translation>Redémarrer le programme</translation>
        </message>
        <message>
            <source>Use direct connection</source>
            <translation>Utiliser une connexion directe</translation>
        </message>
        <message>
            <source>Use proxy settings</source>
            <translation>Utiliser les paramètres du proxy</translation>
        </message>
        <message>
            <source>Proxy Server :</source>
            <translation>Serveur proxy :</translation>
        </message>
        <message>
            <source>Port :</source>
            <translation>Port :</translation>
        </message>
        <message>
            <source>Proxy User ID :</source>
            <translation>Identifiant du proxy :</translation>
        </message>
        <message>
            <source>Proxy Password :</source>
            <translation>Mot de passe du proxy :</translation>
        </message>
        <message>
            <source>Save and continue</source>
            <translation>Enregistrer et continuer</translation>
        </message>
        <message>
            <source>Enter the name or address of the proxy server.</source>
            <translation>Saisissez le nom ou l'adresse du serveur proxy.</translation>
        </message>
        <message>
            <source>The proxy server's name must not contain blanks.</source>
            <translation>Le nom du serveur proxy ne doit pas contenir d'espaces.</translation>
        </message>
        <message>
            <source>The port must be a number from 0 to 65535 (0: the proxy's usual port).</source>
            <translation>Le port doit être un nombre compris entre 0 et 65535 (0 : le port habituel du proxy).</translation>
        </message>
    </context>
    <context>
        <name>plorvane::TUpdatePage</name>
        <message>
            <source>Plorvane Pro</source>
            <translation>Plorvane Pro</translation>
        </message>
    </context>
    <context>
        <name>plorvane::TImagesFromFolderForm</name>
        <message>
            <source>Add Images From Folder</source>
            <translation>Ajouter les images d'un dossier</translation>
        </message>
        <message>
            <source>Include Subfolders</source>
            <translation>Inclure les sous-dossiers</translation>
        </message>
        <message>
            <source>Image Filter</source>
            <translation>Filtre d'images</translation>
        </message>
        <message>
            <source>&amp;Add</source>
            <translation>&amp;Ajouter</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>A&amp;nnuler</translation>
        </message>
        <message>
            <source>Adding Files</source>
            <translation>Ajout des fichiers</translation>
        </message>
        <message>
            <source>%1 files looked at, %2 added to the queue</source>
            <translation>%1 fichiers examinés, %2 ajoutés à la liste</translation>
        </message>
    </context>
    <context>
        <name>plorvane::TShellTreeView</name>
        <message>
            <source>Folder View</source>
            <translation>Vue des dossiers</translation>
        </message>
        <message>
            <source>Gathering the checked files...</source>
            <translation>Collecte des fichiers cochés...</translation>
        </message>
        <message>
            <source>&amp;Stop</source>
            <translation>&amp;Arrêter</translation>
        </message>
        <message>
            <source>Gathering the checked files: %1 found</source>
            <translation>Collecte des fichiers cochés : %1 trouvés</translation>
        </message>
    </context>
    <context>
        <name>plorvane::TFolderTreeModel</name>
        <message>
            <source>Desktop</source>
            <translation>Bureau</translation>
        </message>
        <message>
            <source>Documents</source>
            <translation>Documents</translation>
        </message>
        <message>
            <source>Computer</source>
            <translation>Ordinateur</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>Réseau</translation>
        </message>
        <message>
            <source>Network Share</source>
            <translation>Partage réseau</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Volume</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Dossier</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Fichier</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>Fichier %1</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Taille</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Modified</source>
            <translation>Modifié</translation>
        </message>
        <message>
            <source>Created</source>
            <translation>Créé</translation>
        </message>
        <message>
            <source>Path</source>
            <translation>Chemin</translation>
        </message>
    </context>
    <context>
        <name>plorvane::ShellOpen</name>
        <message>
            <source>No mail program is set up on this computer.</source>
            <translation>Aucun logiciel de messagerie n'est configuré sur cet ordinateur.</translation>
        </message>
        <message>
            <source>No mail program is set up on this computer. Please write to %1.</source>
            <translation>Aucun logiciel de messagerie n'est configuré sur cet ordinateur. Veuillez écrire à %1.</translation>
        </message>
        <message>
            <source>No web browser is set up on this computer. Please open %1 yourself.</source>
            <translation>Aucun navigateur web n'est configuré sur cet ordinateur. Veuillez ouvrir %1 vous-même.</translation>
        </message>
        <message>
            <source>%1 cannot be opened: it does not exist.</source>
            <translation>Impossible d'ouvrir %1 : il n'existe pas.</translation>
        </message>
        <message>
            <source>No program on this computer opens %1.</source>
            <translation>Aucun programme de cet ordinateur ne peut ouvrir %1.</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>Plorvane Pro cannot open these files:</source>
            <translation>Plorvane Pro ne peut pas ouvrir ces fichiers :</translation>
        </message>
    </context>
    <context>
        <name>PackagedUpdate</name>
        <message>
            <source>&lt;b&gt;Updates come through your system's packages.&lt;/b&gt;&lt;br&gt;&lt;br&gt;Plorvane Pro was installed by your system's package manager, and the system's software updates keep it up to date. The automatic check for updates is off.</source>
            <translation>&lt;b&gt;Les mises à jour arrivent par les paquets de votre système.&lt;/b&gt;&lt;br&gt;&lt;br&gt;Plorvane Pro a été installé par le gestionnaire de paquets de votre système, et les mises à jour logicielles du système le tiennent à jour. La recherche automatique de mises à jour est désactivée.</translation>
        </message>
    </context>
    <context>
        <name>plorvane::UpdateHooks</name>
        <message>
            <source>The downloaded update was not installed: %1</source>
            <translation>La mise à jour téléchargée n'a pas été installée : %1</translation>
        </message>
        <message>
            <source>The update to %1 was not installed; this version stays. %2</source>
            <translation>La mise à jour vers %1 n'a pas été installée ; cette version est conservée. %2</translation>
        </message>
        <message>
            <source>The update to %1 was installed, but %2 could not be started; please start it yourself.</source>
            <translation>La mise à jour vers %1 a été installée, mais %2 n'a pas pu être lancé ; veuillez le lancer vous-même.</translation>
        </message>
        <message>
            <source>%1 could not be started again; please start it yourself.</source>
            <translation>%1 n'a pas pu être relancé ; veuillez le lancer vous-même.</translation>
        </message>
        <message>
            <source>An interrupted update could not be completed and was undone; this version stays. %1</source>
            <translation>Une mise à jour interrompue n'a pas pu être terminée et a été annulée ; cette version est conservée. %1</translation>
        </message>
    </context>
    <context>
        <name>plorvane::TIconOptionsPage</name>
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
            <translation>Filtre :</translation>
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
            <translation>Monochrome</translation>
        </message>
        <message>
            <source>16 colors (4 bit)</source>
            <translation>16 couleurs</translation>
        </message>
        <message>
            <source>Grayscale (8 bit)</source>
            <translation>Niveaux de gris</translation>
        </message>
        <message>
            <source>256 colors (8 bit)</source>
            <translation>256 couleurs</translation>
        </message>
        <message>
            <source>True Color (24 bit)</source>
            <translation>Couleurs 24 bits</translation>
        </message>
        <message>
            <source>True Color (32 bit)</source>
            <translation>Couleurs 32 bits</translation>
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
            <source>Keep soft edges (32-bit)</source>
            <translation>Conserver les bords adoucis (32 bits)</translation>
        </message>
        <message>
            <source>Write 256 x 256 as PNG (Windows Vista and later)</source>
            <translation>Écrire le 256 x 256 en PNG (Windows Vista et ultérieur)</translation>
        </message>
        <message>
            <source>32-bit images keep soft edges and shadows.</source>
            <translation>Les images 32 bits gardent bords adoucis et ombres.</translation>
        </message>
        <message>
            <source>256x256 becomes a true 256 x 256 PNG image (Windows Vista and later).</source>
            <translation>256x256 devient une vraie image PNG de 256 x 256 (Windows Vista et ultérieur).</translation>
        </message>
        <message>
            <source>Written as a true 256 x 256 image stored as PNG.</source>
            <translation>Écrite comme véritable image de 256 x 256 enregistrée en PNG.</translation>
        </message>
        <message>
            <source>Classic icon images are at most 255 x 255 pixels: this size is written as 255 x 255.</source>
            <translation>Les images d'icône classiques font au plus 255 x 255 pixels : cette taille est écrite en 255 x 255.</translation>
        </message>
    </context>
    <context>
        <name>plorvane::TSettingsPage</name>
        <message>
            <source>Icon Options</source>
            <translation>Options d’icône</translation>
        </message>
        <message>
            <source>Program Options</source>
            <translation>Programme</translation>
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
            <source>Pictures converted at once</source>
            <translation>Images converties en même temps</translation>
        </message>
        <message>
            <source>All cores (%1)</source>
            <translation>Tous les cœurs (%1)</translation>
        </message>
        <message>
            <source>How many pictures are converted at the same time: all cores is the fastest.</source>
            <translation>Nombre d'images converties en même temps : tous les cœurs est le plus rapide.</translation>
        </message>
    </context>
    <context>
        <name>plorvane::EngineText</name>
        <message>
            <source>Invalid bitmap size {} x {}</source>
            <translation>Taille de bitmap non valide : {} x {}</translation>
        </message>
        <message>
            <source>Bitmap of {} x {} pixels is too large</source>
            <translation>Un bitmap de {} x {} pixels est trop grand</translation>
        </message>
        <message>
            <source>Unexpected end of file: {} bytes needed at offset {}, but the file has {}</source>
            <translation>Fin de fichier inattendue : {} octets sont nécessaires à la position {}, mais le fichier en compte {}</translation>
        </message>
        <message>
            <source>Unexpected end of file: offset {} is past the end of the file ({} bytes)</source>
            <translation>Fin de fichier inattendue : la position {} se trouve après la fin du fichier ({} octets)</translation>
        </message>
        <message>
            <source>Unexpected end of file: {} bytes at offset {} lie past the end of the file ({} bytes)</source>
            <translation>Fin de fichier inattendue : {} octets à la position {} se trouvent après la fin du fichier ({} octets)</translation>
        </message>
        <message>
            <source>Not converted: the run stopped at an earlier error</source>
            <translation>Non converti : la conversion s'est arrêtée sur une erreur précédente</translation>
        </message>
        <message>
            <source>Not converted: the run was cancelled</source>
            <translation>Non converti : la conversion a été annulée</translation>
        </message>
        <message>
            <source>is a folder</source>
            <translation>est un dossier</translation>
        </message>
        <message>
            <source>File do not exist</source>
            <translation>Le fichier n'existe pas</translation>
        </message>
        <message>
            <source>Cannot write "{}": an icon file holds at most {} images, not {}</source>
            <translation>Impossible d'écrire « {} » : un fichier d'icône contient au plus {} images, et non {}</translation>
        </message>
        <message>
            <source>Cannot write "{}": a folder has that name</source>
            <translation>Impossible d'écrire « {} » : un dossier porte ce nom</translation>
        </message>
        <message>
            <source>This kind of picture cannot be made into an icon</source>
            <translation>Ce type d'image ne peut pas devenir une icône</translation>
        </message>
        <message>
            <source>The picture is empty</source>
            <translation>L'image est vide</translation>
        </message>
        <message>
            <source>Cannot open file "{}". {}</source>
            <translation>Impossible d'ouvrir le fichier « {} ». {}</translation>
        </message>
        <message>
            <source>Cannot read file "{}". {}</source>
            <translation>Impossible de lire le fichier « {} ». {}</translation>
        </message>
        <message>
            <source>{} bits per pixel cannot be rebuilt</source>
            <translation>{} bits par pixel ne peuvent pas être reconstitués</translation>
        </message>
        <message>
            <source>Unexpected end of file: the icon directory of {} entries needs {} bytes at offset 6, but the file has {}</source>
            <translation>Fin de fichier inattendue : le répertoire d'icône de {} entrées nécessite {} octets à la position 6, mais le fichier en compte {}</translation>
        </message>
        <message>
            <source>Icon image {}: {}</source>
            <translation>Image d'icône {} : {}</translation>
        </message>
        <message>
            <source>it starts at offset {}, outside the file</source>
            <translation>elle commence à la position {}, hors du fichier</translation>
        </message>
        <message>
            <source>its bitmap header at offset {} needs {} bytes, but the file has {}</source>
            <translation>son en-tête bitmap à la position {} nécessite {} octets, mais le fichier en compte {}</translation>
        </message>
        <message>
            <source>The icon has no image {}</source>
            <translation>L'icône n'a pas d'image {}</translation>
        </message>
        <message>
            <source>The bitmap header of icon image {} was not read</source>
            <translation>L'en-tête bitmap de l'image d'icône {} n'a pas été lu</translation>
        </message>
        <message>
            <source>The icon holds no images</source>
            <translation>L'icône ne contient aucune image</translation>
        </message>
        <message>
            <source>Icon image {}: its directory entry was not read</source>
            <translation>Image d'icône {} : son entrée de répertoire n'a pas été lue</translation>
        </message>
        <message>
            <source>its bits would start at offset {}, outside the file ({} bytes)</source>
            <translation>ses données commenceraient à la position {}, hors du fichier ({} octets)</translation>
        </message>
        <message>
            <source>its colour table of {} entries needs {} bytes, but only {} remain</source>
            <translation>sa table de couleurs de {} entrées nécessite {} octets, mais il n'en reste que {}</translation>
        </message>
        <message>
            <source>its {} x {} pixels at {} bits need {} bytes, but only {} remain</source>
            <translation>ses {} x {} pixels en {} bits nécessitent {} octets, mais il n'en reste que {}</translation>
        </message>
        <message>
            <source>the drawing cannot be read</source>
            <translation>le dessin ne peut pas être lu</translation>
        </message>
        <message>
            <source>the drawing came out at a wrong size</source>
            <translation>le dessin a été rendu à une mauvaise taille</translation>
        </message>
        <message>
            <source>{} cannot be drawn: its drawing library took longer than {} seconds</source>
            <translation>{} ne peut pas être dessiné : sa bibliothèque de dessin a mis plus de {} secondes</translation>
        </message>
        <message>
            <source>{} cannot be drawn: {}</source>
            <translation>{} ne peut pas être dessiné : {}</translation>
        </message>
        <message>
            <source>{} cannot be drawn: its drawing process stopped</source>
            <translation>{} ne peut pas être dessiné : son processus de dessin s'est arrêté</translation>
        </message>
        <message>
            <source>its drawing library took more than {} seconds of processor time</source>
            <translation>sa bibliothèque de dessin a utilisé plus de {} secondes de temps processeur</translation>
        </message>
        <message>
            <source>its drawing library was stopped at its limits</source>
            <translation>sa bibliothèque de dessin a été arrêtée à ses limites</translation>
        </message>
        <message>
            <source>its drawing library crashed (SIG{})</source>
            <translation>sa bibliothèque de dessin a planté (SIG{})</translation>
        </message>
        <message>
            <source>its drawing process stopped (exit code {})</source>
            <translation>son processus de dessin s'est arrêté (code de sortie {})</translation>
        </message>
        <message>
            <source>its drawing process answered wrongly</source>
            <translation>son processus de dessin a mal répondu</translation>
        </message>
        <message>
            <source>{} cannot be drawn: no connection to a drawing process can be made</source>
            <translation>{} ne peut pas être dessiné : aucune connexion à un processus de dessin n'est possible</translation>
        </message>
        <message>
            <source>{} cannot be drawn: no process can be started for it</source>
            <translation>{} ne peut pas être dessiné : aucun processus ne peut être lancé pour cela</translation>
        </message>
        <message>
            <source>{} cannot be read: {} cannot be loaded ({})</source>
            <translation>{} ne peut pas être lu : {} ne peut pas être chargé ({})</translation>
        </message>
        <message>
            <source>{} cannot be read: this build of Plorvane Pro has no drawing library</source>
            <translation>{} ne peut pas être lu : cette version de Plorvane Pro n'a pas de bibliothèque de dessin</translation>
        </message>
        <message>
            <source>The filter "None" has no resampling kernel</source>
            <translation>Le filtre « None » n'a pas de noyau de rééchantillonnage</translation>
        </message>
        <message>
            <source>Autodesk palette value {} is out of range (0 to 63)</source>
            <translation>La valeur de palette Autodesk {} est hors limites (0 à 63)</translation>
        </message>
        <message>
            <source>Autodesk image with {} bits per pixel is not supported</source>
            <translation>Les images Autodesk à {} bits par pixel ne sont pas prises en charge</translation>
        </message>
        <message>
            <source>Compressed Autodesk images are not supported</source>
            <translation>Les images Autodesk compressées ne sont pas prises en charge</translation>
        </message>
        <message>
            <source>Not an Autodesk Animator image: the magic number 0x9119 is missing</source>
            <translation>Pas une image Autodesk Animator : le nombre magique 0x9119 est absent</translation>
        </message>
        <message>
            <source>Autodesk image is cut short: {} x {} pixels need {} bytes, {} remain</source>
            <translation>L'image Autodesk est tronquée : {} x {} pixels nécessitent {} octets, il en reste {}</translation>
        </message>
        <message>
            <source>OS/2 bitmap arrays are not supported</source>
            <translation>Les tableaux de bitmaps OS/2 ne sont pas pris en charge</translation>
        </message>
        <message>
            <source>Not a Windows bitmap file: it starts neither with "BM" nor with a bitmap header</source>
            <translation>Pas un fichier bitmap Windows : il ne commence ni par « BM » ni par un en-tête bitmap</translation>
        </message>
        <message>
            <source>Dr. Halo palette with {} colours is not supported</source>
            <translation>Les palettes Dr. Halo de {} couleurs ne sont pas prises en charge</translation>
        </message>
        <message>
            <source>Dr. Halo palette has a maximum colour value of 0</source>
            <translation>La palette Dr. Halo a une valeur de couleur maximale de 0</translation>
        </message>
        <message>
            <source>Palette file "{}" is damaged: {}</source>
            <translation>Le fichier de palette « {} » est endommagé : {}</translation>
        </message>
        <message>
            <source>Dr. Halo image line {} runs past the image width</source>
            <translation>La ligne {} de l'image Dr. Halo dépasse la largeur de l'image</translation>
        </message>
        <message>
            <source>Dr. Halo image line {} ends after {} of {} pixels</source>
            <translation>La ligne {} de l'image Dr. Halo s'arrête après {} pixels sur {}</translation>
        </message>
        <message>
            <source>Dr. Halo image is cut short: {} lines of {} pixels cannot fit in {} bytes</source>
            <translation>L'image Dr. Halo est tronquée : {} lignes de {} pixels ne tiennent pas dans {} octets</translation>
        </message>
        <message>
            <source>Bitmaps holding embedded JPEG or PNG data are not supported</source>
            <translation>Les bitmaps contenant des données JPEG ou PNG intégrées ne sont pas pris en charge</translation>
        </message>
        <message>
            <source>Unknown bitmap compression {}</source>
            <translation>Compression bitmap inconnue {}</translation>
        </message>
        <message>
            <source>Unsupported bitmap: {} bits per pixel with compression {}</source>
            <translation>Bitmap non pris en charge : {} bits par pixel avec la compression {}</translation>
        </message>
        <message>
            <source>Run-length encoded bitmaps cannot be stored top-down</source>
            <translation>Les bitmaps compressés par plages ne peuvent pas être stockés de haut en bas</translation>
        </message>
        <message>
            <source>Run-length encoded data runs past the end of the image</source>
            <translation>Les données compressées par plages dépassent la fin de l'image</translation>
        </message>
        <message>
            <source>Run-length encoded data runs past the end of row {}</source>
            <translation>Les données compressées par plages dépassent la fin de la ligne {}</translation>
        </message>
        <message>
            <source>Run-length encoded delta moves past the end of the image</source>
            <translation>Un déplacement compressé par plages dépasse la fin de l'image</translation>
        </message>
        <message>
            <source>Unknown bitmap header size {}</source>
            <translation>Taille d'en-tête bitmap inconnue : {}</translation>
        </message>
        <message>
            <source>OS/2 bitmaps with Huffman or 24-bit run-length compression are not supported</source>
            <translation>Les bitmaps OS/2 avec compression Huffman ou par plages 24 bits ne sont pas pris en charge</translation>
        </message>
        <message>
            <source>The EPS file has no preview image: only EPS files with a TIFF preview can be read</source>
            <translation>Le fichier EPS n'a pas d'image d'aperçu : seuls les fichiers EPS avec un aperçu TIFF peuvent être lus</translation>
        </message>
        <message>
            <source>Invalid EPS file: the {} section (offset {}, {} bytes) lies outside the file ({} bytes)</source>
            <translation>Fichier EPS non valide : la section {} (position {}, {} octets) se trouve hors du fichier ({} octets)</translation>
        </message>
        <message>
            <source>Invalid EPS preview: {}</source>
            <translation>Aperçu EPS non valide : {}</translation>
        </message>
        <message>
            <source>Not a Windows icon file: the file is too short</source>
            <translation>Pas un fichier d'icône Windows : le fichier est trop court</translation>
        </message>
        <message>
            <source>Not a Windows icon file: the header is wrong</source>
            <translation>Pas un fichier d'icône Windows : l'en-tête est incorrect</translation>
        </message>
        <message>
            <source>The icon file holds no images</source>
            <translation>Le fichier d'icône ne contient aucune image</translation>
        </message>
        <message>
            <source>The icon directory of {} entries runs past the end of the file</source>
            <translation>Le répertoire d'icône de {} entrées dépasse la fin du fichier</translation>
        </message>
        <message>
            <source>Icon image {} lies past the end of the file: {} bytes at offset {}, but the file has {} bytes</source>
            <translation>L'image d'icône {} se trouve après la fin du fichier : {} octets à la position {}, mais le fichier compte {} octets</translation>
        </message>
        <message>
            <source>Icon image {} uses a compression icons do not allow</source>
            <translation>L'image d'icône {} utilise une compression que les icônes n'autorisent pas</translation>
        </message>
        <message>
            <source>Icon image {} is truncated: its transparency mask is missing</source>
            <translation>L'image d'icône {} est tronquée : son masque de transparence est absent</translation>
        </message>
        <message>
            <source>Cannot read JPEG image: {}</source>
            <translation>Impossible de lire l'image JPEG : {}</translation>
        </message>
        <message>
            <source>Cannot read JPEG image: the file is empty</source>
            <translation>Impossible de lire l'image JPEG : le fichier est vide</translation>
        </message>
        <message>
            <source>{} has an empty picture frame</source>
            <translation>{} a un cadre d'image vide</translation>
        </message>
        <message>
            <source>{} is too large: {} x {} pixels</source>
            <translation>{} est trop grand : {} x {} pixels</translation>
        </message>
        <message>
            <source>Enhanced metafile is damaged: its description ({} characters at offset {}) lies outside its header record of {} bytes</source>
            <translation>Le métafichier amélioré est endommagé : sa description ({} caractères à la position {}) se trouve hors de son enregistrement d'en-tête de {} octets</translation>
        </message>
        <message>
            <source>Enhanced metafile is damaged: its pixel format ({} bytes at offset {}) lies outside its header record of {} bytes</source>
            <translation>Le métafichier amélioré est endommagé : son format de pixel ({} octets à la position {}) se trouve hors de son enregistrement d'en-tête de {} octets</translation>
        </message>
        <message>
            <source>Enhanced metafile is damaged: the end record at offset {} has a wrong size</source>
            <translation>Le métafichier amélioré est endommagé : l'enregistrement de fin à la position {} a une taille incorrecte</translation>
        </message>
        <message>
            <source>Enhanced metafile is damaged: its palette ({} entries at offset {}) lies outside its end record</source>
            <translation>Le métafichier amélioré est endommagé : sa palette ({} entrées à la position {}) se trouve hors de son enregistrement de fin</translation>
        </message>
        <message>
            <source>Windows metafile is damaged: the checksum of its placeable header is wrong</source>
            <translation>Le métafichier Windows est endommagé : la somme de contrôle de son en-tête placeable est incorrecte</translation>
        </message>
        <message>
            <source>Windows metafile gives 0 units per inch</source>
            <translation>Le métafichier Windows indique 0 unité par pouce</translation>
        </message>
        <message>
            <source>Not a Windows metafile: the metafile header is missing</source>
            <translation>Pas un métafichier Windows : l'en-tête de métafichier est absent</translation>
        </message>
        <message>
            <source>Windows metafile is damaged: the record at offset {} has a wrong size</source>
            <translation>Le métafichier Windows est endommagé : l'enregistrement à la position {} a une taille incorrecte</translation>
        </message>
        <message>
            <source>Windows metafile has neither a placeable header nor a window extent: its size is unknown</source>
            <translation>Le métafichier Windows n'a ni en-tête placeable ni étendue de fenêtre : sa taille est inconnue</translation>
        </message>
        <message>
            <source>Not an enhanced metafile: the header record is missing</source>
            <translation>Pas un métafichier amélioré : l'enregistrement d'en-tête est absent</translation>
        </message>
        <message>
            <source>Enhanced metafile is cut short: its header gives {} bytes, the file has {}</source>
            <translation>Le métafichier amélioré est tronqué : son en-tête indique {} octets, le fichier en compte {}</translation>
        </message>
        <message>
            <source>Enhanced metafile is damaged: the record at offset {} has a wrong size</source>
            <translation>Le métafichier amélioré est endommagé : l'enregistrement à la position {} a une taille incorrecte</translation>
        </message>
        <message>
            <source>Enhanced metafile has a negative picture frame ({}, {}) - ({}, {})</source>
            <translation>Le métafichier amélioré a un cadre d'image négatif ({}, {}) - ({}, {})</translation>
        </message>
        <message>
            <source>Cannot start the Windows metafile reader</source>
            <translation>Impossible de démarrer le lecteur de métafichiers Windows</translation>
        </message>
        <message>
            <source>Windows metafile cannot be drawn: {}</source>
            <translation>Le métafichier Windows ne peut pas être dessiné : {}</translation>
        </message>
        <message>
            <source>Enhanced metafile cannot be drawn: its records cannot be read</source>
            <translation>Le métafichier amélioré ne peut pas être dessiné : ses enregistrements ne peuvent pas être lus</translation>
        </message>
        <message>
            <source>Not a Kodak Photo CD image: the "PCD_" mark at offset 0x800 is missing</source>
            <translation>Pas une image Kodak Photo CD : la marque « PCD_ » à la position 0x800 est absente</translation>
        </message>
        <message>
            <source>Kodak Photo CD image is cut short: the Base image needs {} bytes, the file has {}</source>
            <translation>L'image Kodak Photo CD est tronquée : l'image Base nécessite {} octets, le fichier en compte {}</translation>
        </message>
        <message>
            <source>Invalid PCX image: the file does not start with the PCX marker</source>
            <translation>Image PCX non valide : le fichier ne commence pas par la marque PCX</translation>
        </message>
        <message>
            <source>Unsupported PCX version {}</source>
            <translation>Version PCX non prise en charge : {}</translation>
        </message>
        <message>
            <source>Unsupported PCX encoding {}</source>
            <translation>Codage PCX non pris en charge : {}</translation>
        </message>
        <message>
            <source>Unsupported PCX image: {} planes of {} bits per pixel</source>
            <translation>Image PCX non prise en charge : {} plans de {} bits par pixel</translation>
        </message>
        <message>
            <source>Invalid PCX image: {} bytes of encoded data cannot fill {} x {} pixels</source>
            <translation>Image PCX non valide : {} octets de données codées ne peuvent pas remplir {} x {} pixels</translation>
        </message>
        <message>
            <source>Invalid PCX image: a run runs past the end of the image</source>
            <translation>Image PCX non valide : une plage dépasse la fin de l'image</translation>
        </message>
        <message>
            <source>Invalid PCX image: {} bytes per line cannot hold {} pixels</source>
            <translation>Image PCX non valide : {} octets par ligne ne peuvent pas contenir {} pixels</translation>
        </message>
        <message>
            <source>Cannot read PNG image: the PNG library could not start</source>
            <translation>Impossible de lire l'image PNG : la bibliothèque PNG n'a pas pu démarrer</translation>
        </message>
        <message>
            <source>Cannot read PNG image: {}</source>
            <translation>Impossible de lire l'image PNG : {}</translation>
        </message>
        <message>
            <source>Not a PNG file: the PNG signature is missing</source>
            <translation>Pas un fichier PNG : la signature PNG est absente</translation>
        </message>
        <message>
            <source>Cannot read PNG image: unexpected row layout</source>
            <translation>Impossible de lire l'image PNG : disposition des lignes inattendue</translation>
        </message>
        <message>
            <source>Invalid portable map: the {} is missing or not a number</source>
            <translation>Fichier portable map non valide : la valeur « {} » est absente ou n'est pas un nombre</translation>
        </message>
        <message>
            <source>width</source>
            <translation>largeur</translation>
        </message>
        <message>
            <source>height</source>
            <translation>hauteur</translation>
        </message>
        <message>
            <source>largest sample value</source>
            <translation>valeur d'échantillon maximale</translation>
        </message>
        <message>
            <source>sample</source>
            <translation>échantillon</translation>
        </message>
        <message>
            <source>Invalid portable map: the {} is too large</source>
            <translation>Fichier portable map non valide : la valeur « {} » est trop grande</translation>
        </message>
        <message>
            <source>Invalid portable bit map: pixel data is missing or damaged</source>
            <translation>Fichier portable bitmap non valide : les données de pixels sont absentes ou endommagées</translation>
        </message>
        <message>
            <source>Invalid portable map: the file does not start with P1 to P6</source>
            <translation>Fichier portable map non valide : le fichier ne commence pas par P1 à P6</translation>
        </message>
        <message>
            <source>Invalid portable map: largest sample value {} is not between 1 and 65535</source>
            <translation>Fichier portable map non valide : la valeur d'échantillon maximale {} n'est pas comprise entre 1 et 65535</translation>
        </message>
        <message>
            <source>Invalid portable map: damaged header</source>
            <translation>Fichier portable map non valide : en-tête endommagé</translation>
        </message>
        <message>
            <source>Invalid portable map: {} x {} pixels need {} bytes of data, the file has {}</source>
            <translation>Fichier portable map non valide : {} x {} pixels nécessitent {} octets de données, le fichier en compte {}</translation>
        </message>
        <message>
            <source>Invalid Photoshop image: the file does not start with the Photoshop marker</source>
            <translation>Image Photoshop non valide : le fichier ne commence pas par la marque Photoshop</translation>
        </message>
        <message>
            <source>Unsupported Photoshop file version {}</source>
            <translation>Version de fichier Photoshop non prise en charge : {}</translation>
        </message>
        <message>
            <source>Unsupported Photoshop colour mode {}</source>
            <translation>Mode de couleur Photoshop non pris en charge : {}</translation>
        </message>
        <message>
            <source>Unsupported Photoshop image: colour mode {} with {} bits per channel</source>
            <translation>Image Photoshop non prise en charge : mode de couleur {} avec {} bits par canal</translation>
        </message>
        <message>
            <source>Invalid Photoshop image: the {} section ({} bytes) is longer than the file</source>
            <translation>Image Photoshop non valide : la section « {} » ({} octets) est plus longue que le fichier</translation>
        </message>
        <message>
            <source>colour mode data</source>
            <translation>données du mode de couleur</translation>
        </message>
        <message>
            <source>image resources</source>
            <translation>ressources de l'image</translation>
        </message>
        <message>
            <source>layer and mask</source>
            <translation>calques et masques</translation>
        </message>
        <message>
            <source>Invalid Photoshop image: a run runs past the end of its row</source>
            <translation>Image Photoshop non valide : une plage dépasse la fin de sa ligne</translation>
        </message>
        <message>
            <source>Invalid Photoshop image: {} channels for colour mode {}</source>
            <translation>Image Photoshop non valide : {} canaux pour le mode de couleur {}</translation>
        </message>
        <message>
            <source>Unsupported Photoshop compression {}</source>
            <translation>Compression Photoshop non prise en charge : {}</translation>
        </message>
        <message>
            <source>Invalid Photoshop image: {} bytes of encoded data cannot fill {} x {} pixels</source>
            <translation>Image Photoshop non valide : {} octets de données codées ne peuvent pas remplir {} x {} pixels</translation>
        </message>
        <message>
            <source>Invalid Photoshop image: the colour table is missing</source>
            <translation>Image Photoshop non valide : la table de couleurs est absente</translation>
        </message>
        <message>
            <source>Paintshop Pro image is damaged: no block header at offset {}</source>
            <translation>L'image Paintshop Pro est endommagée : aucun en-tête de bloc à la position {}</translation>
        </message>
        <message>
            <source>Paintshop Pro image is damaged: the block at offset {} is {} bytes long, but only {} bytes follow it</source>
            <translation>L'image Paintshop Pro est endommagée : le bloc à la position {} fait {} octets, mais seuls {} octets le suivent</translation>
        </message>
        <message>
            <source>Paintshop Pro image is damaged: the block at offset {} is shorter than its info</source>
            <translation>L'image Paintshop Pro est endommagée : le bloc à la position {} est plus court que ses informations</translation>
        </message>
        <message>
            <source>Paintshop Pro image has too many blocks</source>
            <translation>L'image Paintshop Pro a trop de blocs</translation>
        </message>
        <message>
            <source>Paintshop Pro image is damaged: an info chunk is shorter than its length field</source>
            <translation>L'image Paintshop Pro est endommagée : un bloc d'informations est plus court que son champ de longueur</translation>
        </message>
        <message>
            <source>Paintshop Pro image with compression {} is not supported</source>
            <translation>Les images Paintshop Pro avec la compression {} ne sont pas prises en charge</translation>
        </message>
        <message>
            <source>Paintshop Pro image with {} bits per pixel is not supported</source>
            <translation>Les images Paintshop Pro à {} bits par pixel ne sont pas prises en charge</translation>
        </message>
        <message>
            <source>Paintshop Pro palette with {} colours is not supported</source>
            <translation>Les palettes Paintshop Pro de {} couleurs ne sont pas prises en charge</translation>
        </message>
        <message>
            <source>Paintshop Pro image is damaged: channel data of {} bytes does not fit in its block</source>
            <translation>L'image Paintshop Pro est endommagée : des données de canal de {} octets ne tiennent pas dans leur bloc</translation>
        </message>
        <message>
            <source>Paintshop Pro image is damaged: a chunk is shorter than its length field</source>
            <translation>L'image Paintshop Pro est endommagée : un bloc est plus court que son champ de longueur</translation>
        </message>
        <message>
            <source>Paintshop Pro image is damaged: {} bytes of channel data cannot fill {} x {} pixels</source>
            <translation>L'image Paintshop Pro est endommagée : {} octets de données de canal ne peuvent pas remplir {} x {} pixels</translation>
        </message>
        <message>
            <source>Paintshop Pro image is damaged: a run overruns its channel</source>
            <translation>L'image Paintshop Pro est endommagée : une plage dépasse son canal</translation>
        </message>
        <message>
            <source>Cannot start decompressing a Paintshop Pro image</source>
            <translation>Impossible de commencer la décompression d'une image Paintshop Pro</translation>
        </message>
        <message>
            <source>Paintshop Pro image is damaged: a channel inflates beyond its size</source>
            <translation>L'image Paintshop Pro est endommagée : un canal dépasse sa taille une fois décompressé</translation>
        </message>
        <message>
            <source>Paintshop Pro image is damaged: a compressed channel cannot be decompressed</source>
            <translation>L'image Paintshop Pro est endommagée : un canal compressé ne peut pas être décompressé</translation>
        </message>
        <message>
            <source>Paintshop Pro image is damaged: a channel holds {} bytes where {} x {} pixels need {}</source>
            <translation>L'image Paintshop Pro est endommagée : un canal contient {} octets là où {} x {} pixels en nécessitent {}</translation>
        </message>
        <message>
            <source>Paintshop Pro image has no pixel data</source>
            <translation>L'image Paintshop Pro n'a pas de données de pixels</translation>
        </message>
        <message>
            <source>Paintshop Pro layer lacks a colour channel</source>
            <translation>Un calque Paintshop Pro n'a pas de canal de couleur</translation>
        </message>
        <message>
            <source>Not a Paintshop Pro image: the file signature is missing</source>
            <translation>Pas une image Paintshop Pro : la signature du fichier est absente</translation>
        </message>
        <message>
            <source>Paintshop Pro image of file version {} is not supported</source>
            <translation>Les images Paintshop Pro de version de fichier {} ne sont pas prises en charge</translation>
        </message>
        <message>
            <source>Paintshop Pro image has too many layers</source>
            <translation>L'image Paintshop Pro a trop de calques</translation>
        </message>
        <message>
            <source>Paintshop Pro image is damaged: the general image attributes are missing</source>
            <translation>L'image Paintshop Pro est endommagée : les attributs généraux de l'image sont absents</translation>
        </message>
        <message>
            <source>Paintshop Pro image of {} x {} pixels is far larger than its file</source>
            <translation>Une image Paintshop Pro de {} x {} pixels est bien plus grande que son fichier</translation>
        </message>
        <message>
            <source>Alias/Wavefront image with {} bits per {} channel is not supported</source>
            <translation>Les images Alias/Wavefront à {} bits par canal {} ne sont pas prises en charge</translation>
        </message>
        <message>
            <source>Not an Alias/Wavefront image: unknown revision 0x{:04X}</source>
            <translation>Pas une image Alias/Wavefront : révision inconnue 0x{}</translation>
        </message>
        <message>
            <source>Alias/Wavefront images with floating-point channels are not supported</source>
            <translation>Les images Alias/Wavefront à canaux en virgule flottante ne sont pas prises en charge</translation>
        </message>
        <message>
            <source>Alias/Wavefront image with {} colour channels is not supported</source>
            <translation>Les images Alias/Wavefront à {} canaux de couleur ne sont pas prises en charge</translation>
        </message>
        <message>
            <source>Alias/Wavefront image has an unusable number of matte or auxiliary channels</source>
            <translation>L'image Alias/Wavefront a un nombre inutilisable de canaux de cache ou auxiliaires</translation>
        </message>
        <message>
            <source>Alias/Wavefront image is damaged: a run overruns scan line {}</source>
            <translation>L'image Alias/Wavefront est endommagée : une plage dépasse la ligne de balayage {}</translation>
        </message>
        <message>
            <source>Alias/Wavefront image is cut short: {} scan lines of {} pixels cannot fit in {} bytes</source>
            <translation>L'image Alias/Wavefront est tronquée : {} lignes de balayage de {} pixels ne tiennent pas dans {} octets</translation>
        </message>
        <message>
            <source>Invalid SGI image: the file does not start with the SGI marker</source>
            <translation>Image SGI non valide : le fichier ne commence pas par la marque SGI</translation>
        </message>
        <message>
            <source>Unsupported SGI storage format {}</source>
            <translation>Format de stockage SGI non pris en charge : {}</translation>
        </message>
        <message>
            <source>Unsupported SGI image: {} bytes per channel</source>
            <translation>Image SGI non prise en charge : {} octets par canal</translation>
        </message>
        <message>
            <source>Invalid SGI image dimension {}</source>
            <translation>Dimension d'image SGI non valide : {}</translation>
        </message>
        <message>
            <source>Unsupported SGI image: {} channels</source>
            <translation>Image SGI non prise en charge : {} canaux</translation>
        </message>
        <message>
            <source>Unsupported SGI colour map type {}</source>
            <translation>Type de table de couleurs SGI non pris en charge : {}</translation>
        </message>
        <message>
            <source>Invalid SGI image: a run runs past the end of its row</source>
            <translation>Image SGI non valide : une plage dépasse la fin de sa ligne</translation>
        </message>
        <message>
            <source>Invalid SGI image: a row ends before all its pixels are given</source>
            <translation>Image SGI non valide : une ligne s'arrête avant que tous ses pixels soient donnés</translation>
        </message>
        <message>
            <source>Invalid SGI image: {} bytes cannot hold {} x {} encoded pixels</source>
            <translation>Image SGI non valide : {} octets ne peuvent pas contenir {} x {} pixels codés</translation>
        </message>
        <message>
            <source>Invalid SGI image: row {} (offset {}, {} bytes) lies outside the file</source>
            <translation>Image SGI non valide : la ligne {} (position {}, {} octets) se trouve hors du fichier</translation>
        </message>
        <message>
            <source>Unsupported Targa image type {}</source>
            <translation>Type d'image Targa non pris en charge : {}</translation>
        </message>
        <message>
            <source>Unsupported Targa image: type {} with {} bits per pixel</source>
            <translation>Image Targa non prise en charge : type {} à {} bits par pixel</translation>
        </message>
        <message>
            <source>Invalid Targa image: colour map type {} with {}-bit entries</source>
            <translation>Image Targa non valide : type de table de couleurs {} avec des entrées de {} bits</translation>
        </message>
        <message>
            <source>Invalid Targa image: {} bytes of encoded data cannot fill {} x {} pixels</source>
            <translation>Image Targa non valide : {} octets de données codées ne peuvent pas remplir {} x {} pixels</translation>
        </message>
        <message>
            <source>Invalid Targa image: a run-length packet runs past the end of the image</source>
            <translation>Image Targa non valide : un paquet compressé par plages dépasse la fin de l'image</translation>
        </message>
        <message>
            <source>Invalid TIFF image: {}</source>
            <translation>Image TIFF non valide : {}</translation>
        </message>
        <message>
            <source>Invalid TIFF image: {} ({})</source>
            <translation>Image TIFF non valide : {} ({})</translation>
        </message>
        <message>
            <source>Invalid TIFF image: the file ({} bytes) is too small to hold {}</source>
            <translation>Image TIFF non valide : le fichier ({} octets) est trop petit pour contenir {}</translation>
        </message>
        <message>
            <source>The report has no line {}</source>
            <translation>Le rapport n'a pas de ligne {}</translation>
        </message>
        <message>
            <source>The report of icon image {} has {} lines, not {}</source>
            <translation>Le rapport de l'image d'icône {} compte {} lignes, et non {}</translation>
        </message>
        <message>
            <source>Cannot write an icon of {} images from {} colour images and {} mask indexes</source>
            <translation>Impossible d'écrire une icône de {} images à partir de {} images couleur et de {} index de masque</translation>
        </message>
        <message>
            <source>Icon image {} has no colour bitmap</source>
            <translation>L'image d'icône {} n'a pas de bitmap couleur</translation>
        </message>
        <message>
            <source>Icon image {} is {} pixels; an icon image must be 1 to {} pixels a side</source>
            <translation>L'image d'icône {} fait {} pixels ; une image d'icône doit mesurer de 1 à {} pixels de côté</translation>
        </message>
        <message>
            <source>Icon image {} names mask {}, but {} masks are given</source>
            <translation>L'image d'icône {} désigne le masque {}, mais {} masques sont fournis</translation>
        </message>
        <message>
            <source>The mask of icon image {} is not a 1-bit bitmap</source>
            <translation>Le masque de l'image d'icône {} n'est pas un bitmap 1 bit</translation>
        </message>
        <message>
            <source>Icon image {} is {} pixels, but its mask is {} pixels</source>
            <translation>L'image d'icône {} fait {} pixels, mais son masque fait {} pixels</translation>
        </message>
        <message>
            <source>Icon image {} is to be stored as PNG, but it is not a 32-bit image</source>
            <translation>L'image d'icône {} doit être stockée en PNG, mais ce n'est pas une image 32 bits</translation>
        </message>
        <message>
            <source>Invalid image size {} x {}: the image has no pixels</source>
            <translation>Taille d'image non valide {} x {} : l'image n'a aucun pixel</translation>
        </message>
        <message>
            <source>Image size {} x {} is too large: at most {} pixels a side are supported</source>
            <translation>La taille d'image {} x {} est trop grande : au plus {} pixels de côté sont pris en charge</translation>
        </message>
        <message>
            <source>Image size {} x {} is too large: at most {} pixels in all are supported</source>
            <translation>La taille d'image {} x {} est trop grande : au plus {} pixels au total sont pris en charge</translation>
        </message>
        <message>
            <source>Image data size overflows</source>
            <translation>La taille des données de l'image déborde</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Inconnu</translation>
        </message>
        <message>
            <source>Unsupported file format</source>
            <translation>Format de fichier non pris en charge</translation>
        </message>
        <message>
            <source>Not enough memory to load the image</source>
            <translation>Mémoire insuffisante pour charger l'image</translation>
        </message>
        <message>
            <source>{} is not a Pallette supported Pixel Format</source>
            <translation>{} n'est pas un format de pixel avec palette</translation>
        </message>
        <message>
            <source>Bits are accesable only for FixelFormat pf1bit</source>
            <translation>Les bits ne sont accessibles que dans le format de pixel pf1bit</translation>
        </message>
        <message>
            <source>bits are accessable only for pixelformat = pf1bit</source>
            <translation>Les bits ne sont accessibles que dans le format de pixel pf1bit</translation>
        </message>
        <message>
            <source>A PNG icon entry is made from a 32-bit picture</source>
            <translation>Une entrée d'icône PNG est créée à partir d'une image 32 bits</translation>
        </message>
        <message>
            <source>Cannot encode an empty bitmap as PNG</source>
            <translation>Impossible d'encoder un bitmap vide en PNG</translation>
        </message>
        <message>
            <source>Cannot save an empty bitmap as "{}"</source>
            <translation>Impossible d'enregistrer un bitmap vide sous « {} »</translation>
        </message>
        <message>
            <source>Cannot encode "{}" as PNG: {}</source>
            <translation>Impossible d'encoder « {} » en PNG : {}</translation>
        </message>
        <message>
            <source>The filtered resampler cannot make this size</source>
            <translation>Le rééchantillonneur filtré ne peut pas produire cette taille</translation>
        </message>
        <message>
            <source>Resampled rows cannot be written in this pixel format</source>
            <translation>Les lignes rééchantillonnées ne peuvent pas être écrites dans ce format de pixel</translation>
        </message>
        <message>
            <source>Cannot resample an empty picture</source>
            <translation>Impossible de rééchantillonner une image vide</translation>
        </message>
        <message>
            <source>The filtered resampler cannot make a single pixel</source>
            <translation>Le rééchantillonneur filtré ne peut pas produire un seul pixel</translation>
        </message>
        <message>
            <source>The resampler's target must be a 32-bit bitmap</source>
            <translation>La cible du rééchantillonneur doit être un bitmap 32 bits</translation>
        </message>
        <message>
            <source>This processor does not run the chosen vector instructions</source>
            <translation>Ce processeur n'exécute pas les instructions vectorielles choisies</translation>
        </message>
        <message>
            <source>Resampling weights out of range</source>
            <translation>Les poids de rééchantillonnage sont hors limites</translation>
        </message>
        <message>
            <source>Resampling works on one or three channels</source>
            <translation>Le rééchantillonnage fonctionne sur un ou trois canaux</translation>
        </message>
        <message>
            <source>Only a 32-bit picture has an alpha channel to keep</source>
            <translation>Seule une image 32 bits a un canal alpha à conserver</translation>
        </message>
        <message>
            <source>Cannot start the decompressor</source>
            <translation>Impossible de démarrer la décompression</translation>
        </message>
        <message>
            <source>{} is damaged: its compressed data cannot be inflated</source>
            <translation>{} est endommagé : ses données compressées ne peuvent pas être décompressées</translation>
        </message>
        <message>
            <source>{} inflates to more than {} MB, more than a drawing may hold</source>
            <translation>{} dépasse {} Mo une fois décompressé, plus qu'un dessin ne peut contenir</translation>
        </message>
        <message>
            <source>{} is cut short: its compressed data ends early</source>
            <translation>{} est tronqué : ses données compressées s'arrêtent trop tôt</translation>
        </message>
        <message>
            <source>{} {}</source>
            <translation>{} {}</translation>
        </message>
        <message>
            <source>refers to "{}" outside the drawing; outside files and addresses are not loaded</source>
            <translation>fait référence à « {} » hors du dessin ; les fichiers et adresses externes ne sont pas chargés</translation>
        </message>
        <message>
            <source>is too large: {} x {} pixels at 96 pixels per inch</source>
            <translation>est trop grand : {} x {} pixels à 96 pixels par pouce</translation>
        </message>
        <message>
            <source>is {} bytes long, more than a drawing may hold</source>
            <translation>fait {} octets, plus qu'un dessin ne peut contenir</translation>
        </message>
        <message>
            <source>declares entities, which are not expanded</source>
            <translation>déclare des entités, qui ne sont pas développées</translation>
        </message>
        <message>
            <source>imports a style sheet, which is not loaded</source>
            <translation>importe une feuille de style, qui n'est pas chargée</translation>
        </message>
        <message>
            <source>asks for a style sheet, which is not loaded</source>
            <translation>demande une feuille de style, qui n'est pas chargée</translation>
        </message>
        <message>
            <source>has more than {} elements, more than a drawing may hold</source>
            <translation>a plus de {} éléments, plus qu'un dessin ne peut contenir</translation>
        </message>
        <message>
            <source>nests elements more than {} deep</source>
            <translation>imbrique des éléments sur plus de {} niveaux</translation>
        </message>
        <message>
            <source>holds no &lt;svg&gt; element</source>
            <translation>ne contient aucun élément &lt;svg&gt;</translation>
        </message>
        <message>
            <source>cannot be read: {}</source>
            <translation>ne peut pas être lu : {}</translation>
        </message>
        <message>
            <source>gives neither a size nor a view box</source>
            <translation>n'indique ni taille ni zone d'affichage</translation>
        </message>
        <message>
            <source>gives a size that is not a number of pixels</source>
            <translation>indique une taille qui n'est pas un nombre de pixels</translation>
        </message>
        <message>
            <source>has an empty picture frame</source>
            <translation>a un cadre d'image vide</translation>
        </message>
        <message>
            <source>Not enough memory to draw {} at {} x {} pixels</source>
            <translation>Mémoire insuffisante pour dessiner {} en {} x {} pixels</translation>
        </message>
        <message>
            <source>No drawing is loaded</source>
            <translation>Aucun dessin n'est chargé</translation>
        </message>
        <message>
            <source>{} cannot be drawn at {} x {} pixels</source>
            <translation>{} ne peut pas être dessiné en {} x {} pixels</translation>
        </message>
        <message>
            <source>All images</source>
            <translation>Toutes les images</translation>
        </message>
        <message>
            <source>Alias/Wavefront images</source>
            <translation>Images Alias/Wavefront</translation>
        </message>
        <message>
            <source>Autodesk images</source>
            <translation>Images Autodesk</translation>
        </message>
        <message>
            <source>Dr. Halo images</source>
            <translation>Images Dr. Halo</translation>
        </message>
        <message>
            <source>Encapsulated Postscript images</source>
            <translation>Images PostScript encapsulé</translation>
        </message>
        <message>
            <source>JPEG images</source>
            <translation>Images JPEG</translation>
        </message>
        <message>
            <source>Kodak Photo-CD images</source>
            <translation>Images Kodak Photo-CD</translation>
        </message>
        <message>
            <source>Paintshop Pro images</source>
            <translation>Images Paintshop Pro</translation>
        </message>
        <message>
            <source>Photoshop images</source>
            <translation>Images Photoshop</translation>
        </message>
        <message>
            <source>Portable network graphic images</source>
            <translation>Images PNG (Portable Network Graphics)</translation>
        </message>
        <message>
            <source>Portable pixel, gray and bit map images</source>
            <translation>Images Portable Pixmap, Graymap et Bitmap</translation>
        </message>
        <message>
            <source>SGI images</source>
            <translation>Images SGI</translation>
        </message>
        <message>
            <source>Scalable vector graphics</source>
            <translation>Graphiques vectoriels adaptables (SVG)</translation>
        </message>
        <message>
            <source>Tagged image file format images</source>
            <translation>Images TIFF</translation>
        </message>
        <message>
            <source>Truevision images</source>
            <translation>Images Truevision</translation>
        </message>
        <message>
            <source>Windows bitmaps</source>
            <translation>Bitmaps Windows</translation>
        </message>
        <message>
            <source>Windows icons</source>
            <translation>Icônes Windows</translation>
        </message>
        <message>
            <source>Windows metafiles and enhanced metafiles</source>
            <translation>Métafichiers Windows et métafichiers améliorés</translation>
        </message>
        <message>
            <source>ZSoft Paintbrush images</source>
            <translation>Images ZSoft Paintbrush</translation>
        </message>
        <message>
            <source>The HTTP library cannot be initialised</source>
            <translation>La bibliothèque HTTP ne peut pas être initialisée</translation>
        </message>
        <message>
            <source>{} {} cannot be read</source>
            <translation>{} {} ne peut pas être lu</translation>
        </message>
        <message>
            <source>The certificate file</source>
            <translation>Le fichier de certificats</translation>
        </message>
        <message>
            <source>The certificate file {} holds no PEM certificate</source>
            <translation>Le fichier de certificats {} ne contient aucun certificat PEM</translation>
        </message>
        <message>
            <source>The system's certificate file</source>
            <translation>Le fichier de certificats du système</translation>
        </message>
        <message>
            <source>The HTTP client cannot be created</source>
            <translation>Le client HTTP ne peut pas être créé</translation>
        </message>
        <message>
            <source>The transfer was stopped</source>
            <translation>Le transfert a été interrompu</translation>
        </message>
        <message>
            <source>The response is larger than {} bytes</source>
            <translation>La réponse dépasse {} octets</translation>
        </message>
        <message>
            <source>Cannot write {}: {}</source>
            <translation>Impossible d'écrire {} : {}</translation>
        </message>
        <message>
            <source>The server sent {} to another address ({}); redirects are not followed</source>
            <translation>Le serveur a renvoyé {} vers une autre adresse ({}) ; les redirections ne sont pas suivies</translation>
        </message>
        <message>
            <source>The server answered {} for {}</source>
            <translation>Le serveur a répondu {} pour {}</translation>
        </message>
        <message>
            <source>Cannot write {}</source>
            <translation>Impossible d'écrire {}</translation>
        </message>
        <message>
            <source>Cannot write the response into the given stream</source>
            <translation>Impossible d'écrire la réponse dans le flux indiqué</translation>
        </message>
        <message>
            <source>The address "{}" is refused: only http and https addresses are fetched</source>
            <translation>L'adresse « {} » est refusée : seules les adresses http et https sont téléchargées</translation>
        </message>
        <message>
            <source>The address "{}" names no host</source>
            <translation>L'adresse « {} » ne nomme aucun hôte</translation>
        </message>
        <message>
            <source>The address "{}" is refused: plain http is used only on this machine; use https</source>
            <translation>L'adresse « {} » est refusée : le http simple n'est utilisé que sur cette machine ; utilisez https</translation>
        </message>
        <message>
            <source>{} cannot be read: {}</source>
            <translation>{} ne peut pas être lu : {}</translation>
        </message>
        <message>
            <source>{} is larger than {} bytes</source>
            <translation>{} dépasse {} octets</translation>
        </message>
        <message>
            <source>{} cannot be read</source>
            <translation>{} ne peut pas être lu</translation>
        </message>
        <message>
            <source>The public key for updates is not a valid key</source>
            <translation>La clé publique des mises à jour n'est pas une clé valide</translation>
        </message>
        <message>
            <source>The signature is missing: {}</source>
            <translation>La signature manque : {}</translation>
        </message>
        <message>
            <source>The signature file {} has {} bytes instead of {}</source>
            <translation>Le fichier de signature {} a {} octets au lieu de {}</translation>
        </message>
        <message>
            <source>The signature of {} does not match</source>
            <translation>La signature de {} ne correspond pas</translation>
        </message>
        <message>
            <source>update.inf was not read. {}</source>
            <translation>update.inf n'a pas été lu. {}</translation>
        </message>
        <message>
            <source>The downloaded update was discarded. {}</source>
            <translation>La mise à jour téléchargée a été écartée. {}</translation>
        </message>
    </context>
    <context>
        <name>plorvane::TqmxSmartUpdate</name>
        <message>
            <source>Connection Error</source>
            <translation>Erreur de connexion</translation>
        </message>
        <message>
            <source>New Update Found.</source>
            <translation>Nouvelle mise à jour trouvée.</translation>
        </message>
    </context>
    <context>
        <name>plorvane::TFileQueuePage</name>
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
            <translation>&amp;Ajouter</translation>
        </message>
        <message>
            <source>&amp;Remove Selected</source>
            <translation>&amp;Retirer</translation>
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
            <source>Add &amp;Folder...</source>
            <translation>Ajouter un &amp;dossier...</translation>
        </message>
        <message>
            <source>&lt;b&gt;Add Images&lt;/b&gt; of a Folder to File List.</source>
            <translation>&lt;b&gt;Ajouter les images&lt;/b&gt; d'un dossier à la liste des fichiers.</translation>
        </message>
        <message>
            <source>No preview: %1</source>
            <translation>Pas d’aperçu : %1</translation>
        </message>
        <message>
            <source>No preview: the picture cannot be drawn.</source>
            <translation>Pas d’aperçu : l’image ne peut pas être affichée.</translation>
        </message>
    </context>
    <context>
        <name>plorvane::TConversionPage</name>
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
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>file(s) converted</source>
            <translation>fichier(s) converti(s)</translation>
        </message>
        <message>
            <source>Show details</source>
            <translation>Afficher les détails</translation>
        </message>
        <message>
            <source>Hide details</source>
            <translation>Masquer les détails</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Fichier</translation>
        </message>
        <message>
            <source>Result</source>
            <translation>Résultat</translation>
        </message>
        <message>
            <source>Reason</source>
            <translation>Motif</translation>
        </message>
        <message>
            <source>Skipped</source>
            <translation>Ignoré</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Échec</translation>
        </message>
        <message>
            <source>Not converted: %1 skipped, %2 failed.</source>
            <translation>Non convertis : %1 ignoré(s), %2 en échec.</translation>
        </message>
        <message>
            <source>Not converted: %1 skipped.</source>
            <translation>Non convertis : %1 ignoré(s).</translation>
        </message>
        <message>
            <source>Not converted: %1 failed.</source>
            <translation>Non convertis : %1 en échec.</translation>
        </message>
    </context>
    <context>
        <name>plorvane::IconReport</name>
        <message>
            <source>Icons in file</source>
            <translation>Icônes du fichier</translation>
        </message>
        <message>
            <source>Icon number</source>
            <translation>Numéro d’icône</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Largeur</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Hauteur</translation>
        </message>
        <message>
            <source>Height x 2</source>
            <translation>Hauteur x 2</translation>
        </message>
        <message>
            <source>Color Count</source>
            <translation>Nb couleurs</translation>
        </message>
        <message>
            <source>Reserved</source>
            <translation>Réservé</translation>
        </message>
        <message>
            <source>Planes</source>
            <translation>Plans</translation>
        </message>
        <message>
            <source>Bit Count</source>
            <translation>Nb bits</translation>
        </message>
        <message>
            <source>Bytes in Res</source>
            <translation>Octets en Res</translation>
        </message>
        <message>
            <source>Image OffSet</source>
            <translation>Position image</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Taille</translation>
        </message>
        <message>
            <source>Pixel Bit Count</source>
            <translation>Bits par pixel</translation>
        </message>
        <message>
            <source>Compression</source>
            <translation>Compression</translation>
        </message>
        <message>
            <source>Size Image</source>
            <translation>Taille image</translation>
        </message>
        <message>
            <source>PPM x</source>
            <translation>PPM x</translation>
        </message>
        <message>
            <source>PPM y</source>
            <translation>PPM y</translation>
        </message>
        <message>
            <source>Colors used</source>
            <translation>Couleurs utilisées</translation>
        </message>
        <message>
            <source>Important Clrs</source>
            <translation>Couleurs import.</translation>
        </message>
        <message>
            <source>Bit Depth</source>
            <translation>Profondeur</translation>
        </message>
        <message>
            <source>Color Type</source>
            <translation>Type couleur</translation>
        </message>
        <message>
            <source>PNG header</source>
            <translation>En-tête PNG</translation>
        </message>
        <message>
            <source>Not read</source>
            <translation>Non lu</translation>
        </message>
        <message>
            <source>Calculated</source>
            <translation>Calculé</translation>
        </message>
        <message>
            <source>Layout size</source>
            <translation>Taille du format</translation>
        </message>
        <message>
            <source>Pos Next Icon</source>
            <translation>Pos. icône suivante</translation>
        </message>
        <message>
            <source>Current File Pos</source>
            <translation>Pos. dans le fichier</translation>
        </message>
        <message>
            <source>Calculated Pos</source>
            <translation>Pos. calculée</translation>
        </message>
        <message>
            <source>damaged</source>
            <translation>endommagé</translation>
        </message>
        <message>
            <source>unknown, the image's header gives no valid layout</source>
            <translation>inconnue, l’en-tête de l’image ne décrit aucun format valable</translation>
        </message>
        <message>
            <source>Gray</source>
            <translation>Gris</translation>
        </message>
        <message>
            <source>Palette</source>
            <translation>Palette</translation>
        </message>
        <message>
            <source>Gray + alpha</source>
            <translation>Gris + alpha</translation>
        </message>
        <message>
            <source>[ICON HEADER]</source>
            <translation>[EN-TÊTE D’ICÔNE]</translation>
        </message>
        <message>
            <source>** ICON #%1</source>
            <translation>** ICÔNE #%1</translation>
        </message>
        <message>
            <source>[Icon #%1 DirEntry]</source>
            <translation>[Icône #%1 entrée du répertoire]</translation>
        </message>
        <message>
            <source>[Icon #%1 BitMapInfo]</source>
            <translation>[Icône #%1 infos bitmap]</translation>
        </message>
        <message>
            <source>[Icon #%1 PNG image]</source>
            <translation>[Icône #%1 image PNG]</translation>
        </message>
        <message>
            <source>[Icon #%1 Calc]</source>
            <translation>[Icône #%1 calcul]</translation>
        </message>
        <message>
            <source>No following Icon</source>
            <translation>Aucune icône suivante</translation>
        </message>
        <message>
            <source>%1, matches Bytes in Res</source>
            <translation>%1, égale aux octets en Res</translation>
        </message>
        <message>
            <source>%1, does not match Bytes in Res</source>
            <translation>%1, différente des octets en Res</translation>
        </message>
    </context>
    <context>
        <name>plorvane::FileSize</name>
        <message>
            <source>%1 KB</source>
            <translation>%1 Ko</translation>
        </message>
        <message>
            <source>%1 MB</source>
            <translation>%1 Mo</translation>
        </message>
        <message>
            <source>%1 GB</source>
            <translation>%1 Go</translation>
        </message>
    </context>
    <context>
        <name>QAbstractFileIconProvider</name>
        <message>
            <source>Folder</source>
            <translation>Dossier</translation>
        </message>
        <message>
            <source>Drive</source>
            <translation>Lecteur</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Fichier</translation>
        </message>
    </context>
</TS>
