   var current_$ID$ = 0;
   $('#$ID$').montage(
   {
      margin: 0,
      minw: 70,
      minh: 20,
      maxh: 250,
      fillLastRow: false,
      alternateHeight: true,
      alternateHeightRange:
   {
         min: 100,
         max: 300
      }
   });
   var arrMontage = [
   { "src" : "small.png", "href" : "", "alt" : "Small", "width" : 120, "height" : 80, "title" : "Small", "description" : ""},
   { "src" : "images/landscape.jpg", "href" : "", "alt" : "Again", "width" : 1500, "height" : 1000, "srcset" : "images/tiles/250/landscape.jpg 375w, images/tiles/375/landscape.jpg 563w, images/tiles/500/landscape.jpg 750w", "sizes" : "auto, min(375px, 50vw)", "title" : "Again", "description" : ""}            ];
   $('#$ID$-loadmore').show().bind('click', function()
   {
      var newimgs = '';
      var start = current_$ID$;
      var end = Math.min(current_$ID$+2, arrMontage.length);
      for (var i = start; i < end; i++)
      {
         newimgs += '<a href="' + arrMontage[i].src + '" data-rel="$ID$">';
         newimgs += '<img src="' + arrMontage[i].src + '"';
         if (arrMontage[i].width)
         {
            newimgs += ' width="' + arrMontage[i].width + '" height="' + arrMontage[i].height + '" loading="lazy"';
         }
         if (arrMontage[i].srcset)
         {
            newimgs += ' srcset="' + arrMontage[i].srcset + '" sizes="' + arrMontage[i].sizes + '"';
         }
         newimgs += ' alt="' + arrMontage[i].alt + '"/>';
         if (arrMontage[i].title || arrMontage[i].description)
         {
            newimgs += '<div class="caption">';
            if (arrMontage[i].title)
            {
               newimgs += '<div class="title">' + arrMontage[i].title + '</div>';
            }
            if (arrMontage[i].description)
            {
               newimgs += '<div class="description">' + arrMontage[i].description + '</div>';
            }
            newimgs += '</div>';
         }
         newimgs += '</a>';
         current_$ID$++;
      }
      if (current_$ID$ >= arrMontage.length)
      {
         $('#$ID$-loadmore').hide();
      }
      var $newimages = $(newimgs);
      $('#$ID$').append($newimages).montage('add', $newimages);
   });
   $("a[data-rel='$ID$']").attr('rel', '$ID$');
   $('#$ID$').magnificPopup({delegate:'a', type:'image', gallery: {enabled: true, navigateByImgClick: true}});
